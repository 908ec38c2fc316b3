/*
 * Fills the shared Tables object from the packaged data files. Each loader names a holder type, a
 * file, a log text and the views to count, and the Load template does the work: it decodes the
 * file, hands the rows to Tables and appends a line to the log text. Init runs the loaders in the
 * order of kLoaders, then the registry builders, then reads the single SValue record, and writes
 * the collected log at the end. InitTranslations may run before Init, because LoadLocalization
 * skips a table that is already filled.
 */
#include <array>

#include "core/config/data_file.h"
#include "core/config/dbase.h"
#include "core/config/tables.h"
#include "core/const/table_files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace orv::DBase {
namespace {

// Files the rows of one data file, then notes the sizes of its views in the start-up log.
template <class Holder>
void Load(std::string& fileString, const char* fileName, const char* countLine, const auto&... views) {
  // Without a path argument the file comes from the packaged tables. The record type of the
  // holder's items is all that tells Add where a row belongs.
  auto rows = SerilizationTool::BinaryDeSerilize<Holder>(fileName).items;
  // Errors from decoding already name the file, so only those raised by Add get the name here.
  try {
    for (auto& row : rows) Service<Tables>().Add(std::move(row));
  } catch (const TableError& error) {
    throw TableError(SerilizationTool::DataFilePath(fileName) + ": " + error.what());
  }
  // The views are passed by reference, so their sizes are taken now, with the new rows included.
  // Placeholder {0} takes the first view's size and {1} the second's.
  fileString += "读取系列信息成功, " + Format(countLine, views.size()...) + '\n';
}

// A loader runs only if it is also entered in kLoaders.
void LoadTask(std::string& fileString) {
  Load<AllTaskStruct>(fileString, Const::TaskFileName, "一共{0}种任务", AllTasks());
}

// The number comes from the view by type, as there is no view of these records by id.
void LoadOhMan(std::string& fileString) {
  Load<AllOHmanStruct>(fileString, Const::OHManFileName, "一共{0}种欧仔", AllOHMans());
}

// The same rows also feed AllRoomAccsByType, which the log line leaves out.
void LoadMHroom(std::string& fileString) {
  Load<AllMHRoomStruct>(fileString, Const::MHRoomFileName, "一共{0}种盲盒房间", AllMHRooms());
}

void LoadMH(std::string& fileString) {
  Load<AllMHStruct>(fileString, Const::MHFileName, "一共{0}种盲盒", AllMHs());
}

// The order of the two views has to follow the text, decorations first and types second; swapping
// them would compile and log the wrong numbers.
void LoadDeco(std::string& fileString) {
  Load<AllDecorationStruct>(fileString, Const::DecorationFileName, "一共{0}种装饰, 共分{1}类", AllDecos(),
                            AllDecosByType());
}

void LoadAchieve(std::string& fileString) {
  Load<AllAchievStruct>(fileString, Const::AchieveFileName, "一共{0}种成就", AllAchieves());
}

void LoadMerchant(std::string& fileString) {
  Load<AllMerchantStruct>(fileString, Const::MerchantFileName, "一共{0}商人,分为{1}类", AllMerchant(),
                          allMerchantsByType());
}

void LoadGachas(std::string& fileString) {
  Load<AllGachaStruct>(fileString, Const::GachaFileName, "一共{0}种扭蛋", allGachas());
}

void LoadCollections(std::string& fileString) {
  Load<AllCollectionStruct>(fileString, Const::CollectionFileName, "一共{0}个收藏品，分为{1}类",
                            allCollections(), allCollectionsByType());
}

void LoadAllUnlockConditions(std::string& fileString) {
  Load<AllUnlockConditionStruct>(fileString, Const::UnlockConditionFileName, "一共{0}个解锁条件，分为{1}类",
                                 allUnlockConditions(), allUnlockConditionsBytypes());
}

void LoadAssembles(std::string& fileString) {
  Load<AllAssembleStruct>(fileString, Const::AssembleFileName, "一共{0}个身体部件，分为{1}类", allBodyParts(),
                          allBodyPartsByType());
}

void LoadTravel(std::string& fileString) {
  Load<AllTravelStruct>(fileString, Const::TravelFileName, "一共{0}种旅行目的地", allTravels());
}

void LoadStory(std::string& fileString) {
  Load<AllMHStoryStruct>(fileString, Const::StoryFileName, "一共{0}种盲盒故事", allMHStories());
}

void LoadFamous(std::string& fileString) {
  Load<AllFamousStruct>(fileString, Const::FamousFileName, "一共{0}种名人欧仔", allFamous());
}

void LoadBalloon(std::string& fileString) {
  Load<AllBalloonStruct>(fileString, Const::BalloonFileName, "一共{0}种气球", allBallons());
}

// The text speaks of buyer levels, hence the view by level.
void LoadSellMHBid(std::string& fileString) {
  Load<AllSellMHBidStruct>(fileString, Const::SellBidName, "一共{0}种等级的买家", allBuyerBidByLevel());
}

void LoadRandomEvents(std::string& fileString) {
  Load<AllRandomEventStruct>(fileString, Const::RandomEventName, "一共{0}种突发事件", allRandomEvents());
}

// Only the view by id is counted, though the rows also supply allMusics.
void LoadSAM(std::string& fileString) {
  Load<AllSAMStruct>(fileString, Const::SAMNAme, "一共{0}种音乐音效", allSAMName());
}

void LoadADEvent(std::string& fileString) {
  Load<AllAdEventStruct>(fileString, Const::ADEventName, "一共{0}种广告事件", allADEvents());
}

void LoadOhManBubble(std::string& fileString) {
  Load<AllBubbleStruct>(fileString, Const::BubbleName, "一共{0}种欧仔气泡", allOhManBubbles());
}

void LoadHelp(std::string& fileString) {
  Load<AllHelpStruct>(fileString, Const::HelpFileNAme, "一共{0}种帮助条款", allHelps());
}

void LoadHeart(std::string& fileString) {
  Load<AllHeartStruct>(fileString, Const::HeartFileName, "一共{0}种系列解锁条件",
                       allSeriesUnlockConditions());
}

void LoadRate(std::string& fileString) {
  Load<AllRateStruct>(fileString, Const::RateFileName, "一共{0}个收藏家级别", allRates());
}

void LoadTimedBuilding(std::string& fileString) {
  Load<AllTimedBuildingStruct>(fileString, Const::TimedBuildingFileName, "一共{0}个时间建筑",
                               allTimedBuildings());
}

void LoadSignIn(std::string& fileString) {
  Load<AllSignInStruct>(fileString, Const::SignInFileName, "一共{0}个签到奖励", AllSignIns());
}

void LoadWheel(std::string& fileString) {
  Load<AllWheelStruct>(fileString, Const::WheelFileName, "一共{0}个转盘奖励", allWheels());
}

void LoadRateCondition(std::string& fileString) {
  Load<AllRateConditionStruct>(fileString, Const::RateConditionFileName, "一共{0}种评分标准",
                               allRateConditions());
}

void LoadLocalization(std::string& fileString) {
  // After InitTranslations the rows are already there, and loading again would add each of them a
  // second time. Init's log then has no line for this table.
  if (!allLocalizations().empty()) return;
  Load<AllLocalizationStruct>(fileString, Const::LocalizationFileData, "一共{0}种localization信息",
                              allLocalizations());
}

void LoadGalleryReward(std::string& fileString) {
  Load<AllHandbookRewardStruct>(fileString, Const::HandBookRewardFileName, "一共{0}个图鉴奖励条目",
                                allGalleryRewards());
}

// The text counts kinds of hints, so it takes the view by type.
void LoadNotEnoughHint(std::string& fileString) {
  Load<AllNotEnoughHintStruct>(fileString, Const::NotEnoughHintFileName, "分为{0}类数量不足提示",
                               allNotEnoughHintsByTypes());
}

// The element type and the size are deduced from the list, so the entries need one common
// signature. Their order is also the order of the log lines.
constexpr std::array kLoaders = {LoadTask,          LoadOhMan,
                                 LoadMHroom,        LoadMH,
                                 LoadDeco,          LoadAchieve,
                                 LoadMerchant,      LoadGachas,
                                 LoadCollections,   LoadAllUnlockConditions,
                                 LoadAssembles,     LoadTravel,
                                 LoadStory,         LoadFamous,
                                 LoadBalloon,       LoadSellMHBid,
                                 LoadRandomEvents,  LoadSAM,
                                 LoadADEvent,       LoadOhManBubble,
                                 LoadHelp,          LoadHeart,
                                 LoadRate,          LoadTimedBuilding,
                                 LoadSignIn,        LoadWheel,
                                 LoadRateCondition, LoadLocalization,
                                 LoadGalleryReward, LoadNotEnoughHint};

}  // namespace

// Nothing is caught here: a TableError from any step ends Init at once, with the tables loaded so
// far left in place and the collected log unwritten.
void Init(std::initializer_list<RegistryBuilder> registryBuilders) {
  std::string fileString;
  for (const auto load : kLoaders) load(fileString);
  // The builders come after the loaders so that they find the tables filled.
  for (const RegistryBuilder build : registryBuilders) build(fileString);
  // SValue is a single record and not a list of rows, so it bypasses Load, which expects a holder
  // with items, and adds no log line.
  Service<Tables>().sValue = SerilizationTool::BinaryDeSerilize<orv::SValue>(Const::SValueFileName);
  Log(fileString);
}

// Uses a log text of its own and writes it at once. A second call loads nothing as long as the
// table has rows.
void InitTranslations() {
  std::string fileString;
  LoadLocalization(fileString);
  Log(fileString);
}

}  // namespace orv::DBase
