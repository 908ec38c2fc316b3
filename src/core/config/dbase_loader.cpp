#include "core/config/data_file.h"
#include "core/config/dbase.h"
#include "core/config/tables.h"
#include "core/const/table_files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace orv::DBase {
namespace {

struct Loader {
  // Files the rows of one data file, then notes the sizes of its views in the start-up log.
  template <class Holder>
  void Load(const char* fileName, const char* countLine, const auto&... views) {
    auto rows = SerilizationTool::BinaryDeSerilize<Holder>(fileName).items;
    try {
      for (auto& row : rows) Service<Tables>().Add(std::move(row));
    } catch (const TableError& error) {
      throw TableError(SerilizationTool::DataFilePath(fileName) + ": " + error.what());
    }
    fileString += "读取系列信息成功, " + Format(countLine, views.size()...) + '\n';
  }

  std::string fileString;
};

}  // namespace

void Init(std::initializer_list<RegistryBuilder> registryBuilders) {
  Loader loader;
  loader.Load<AllTaskStruct>(Const::TaskFileName, "一共{0}种任务", AllTasks());
  loader.Load<AllOHmanStruct>(Const::OHManFileName, "一共{0}种欧仔", AllOHMans());
  loader.Load<AllMHRoomStruct>(Const::MHRoomFileName, "一共{0}种盲盒房间", AllMHRooms());
  loader.Load<AllMHStruct>(Const::MHFileName, "一共{0}种盲盒", AllMHs());
  loader.Load<AllDecorationStruct>(Const::DecorationFileName, "一共{0}种装饰, 共分{1}类", AllDecos(),
                                   AllDecosByType());
  loader.Load<AllAchievStruct>(Const::AchieveFileName, "一共{0}种成就", AllAchieves());
  loader.Load<AllMerchantStruct>(Const::MerchantFileName, "一共{0}商人,分为{1}类", AllMerchant(),
                                 allMerchantsByType());
  loader.Load<AllGachaStruct>(Const::GachaFileName, "一共{0}种扭蛋", allGachas());
  loader.Load<AllCollectionStruct>(Const::CollectionFileName, "一共{0}个收藏品，分为{1}类", allCollections(),
                                   allCollectionsByType());
  loader.Load<AllUnlockConditionStruct>(Const::UnlockConditionFileName, "一共{0}个解锁条件，分为{1}类",
                                        allUnlockConditions(), allUnlockConditionsBytypes());
  loader.Load<AllAssembleStruct>(Const::AssembleFileName, "一共{0}个身体部件，分为{1}类", allBodyParts(),
                                 allBodyPartsByType());
  loader.Load<AllTravelStruct>(Const::TravelFileName, "一共{0}种旅行目的地", allTravels());
  loader.Load<AllMHStoryStruct>(Const::StoryFileName, "一共{0}种盲盒故事", allMHStories());
  loader.Load<AllFamousStruct>(Const::FamousFileName, "一共{0}种名人欧仔", allFamous());
  loader.Load<AllBalloonStruct>(Const::BalloonFileName, "一共{0}种气球", allBallons());
  loader.Load<AllSellMHBidStruct>(Const::SellBidName, "一共{0}种等级的买家", allBuyerBidByLevel());
  loader.Load<AllRandomEventStruct>(Const::RandomEventName, "一共{0}种突发事件", allRandomEvents());
  loader.Load<AllSAMStruct>(Const::SAMNAme, "一共{0}种音乐音效", allSAMName());
  loader.Load<AllAdEventStruct>(Const::ADEventName, "一共{0}种广告事件", allADEvents());
  loader.Load<AllBubbleStruct>(Const::BubbleName, "一共{0}种欧仔气泡", allOhManBubbles());
  loader.Load<AllHelpStruct>(Const::HelpFileNAme, "一共{0}种帮助条款", allHelps());
  loader.Load<AllHeartStruct>(Const::HeartFileName, "一共{0}种系列解锁条件", allSeriesUnlockConditions());
  loader.Load<AllRateStruct>(Const::RateFileName, "一共{0}个收藏家级别", allRates());
  loader.Load<AllTimedBuildingStruct>(Const::TimedBuildingFileName, "一共{0}个时间建筑", allTimedBuildings());
  loader.Load<AllSignInStruct>(Const::SignInFileName, "一共{0}个签到奖励", AllSignIns());
  loader.Load<AllWheelStruct>(Const::WheelFileName, "一共{0}个转盘奖励", allWheels());
  loader.Load<AllRateConditionStruct>(Const::RateConditionFileName, "一共{0}种评分标准", allRateConditions());
  loader.Load<AllLocalizationStruct>(Const::LocalizationFileData, "一共{0}种localization信息",
                                     allLocalizations());
  loader.Load<AllHandbookRewardStruct>(Const::HandBookRewardFileName, "一共{0}个图鉴奖励条目",
                                       allGalleryRewards());
  loader.Load<AllNotEnoughHintStruct>(Const::NotEnoughHintFileName, "分为{0}类数量不足提示",
                                      allNotEnoughHintsByTypes());
  for (const RegistryBuilder build : registryBuilders) build(loader.fileString);
  Service<Tables>().sValue = SerilizationTool::BinaryDeSerilize<orv::SValue>(Const::SValueFileName);
  Log(loader.fileString);
}

}  // namespace orv::DBase
