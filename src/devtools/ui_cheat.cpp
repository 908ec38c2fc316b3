/*
 * Builds the developer panel and ties its buttons to the methods of UICheat. OnAttach makes the
 * canvas, builds the whole tree and registers the panel with the port; Start then fetches the game
 * data and hides the panel until F2 or ShowPanel brings it up. Build fills a scrolling list with
 * four sections, and FieldRow stores each text field in its member, which is where the operations
 * later read their input. Simple operations are bound through Run, those that need an argument
 * through a lambda.
 */
#include "devtools/ui_cheat.h"

#include <functional>
#include <initializer_list>

#include "core/config/dbase.h"
#include "core/config/game_config_data.h"
#include "engine/input/input.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text_field.h"
#include "state/game_manager.h"
#include "ui/framework/canvas_base.h"
#include "ui/framework/theme/fields.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr Vec2 kPanelSize{theme::kFrameWidth, 1500};
constexpr float kRowHeight = 116;
constexpr float kCaptionWidth = 190;
constexpr Vec2 kFieldSize{170, 92};
// A row with two buttons needs 190 + 170 + 2 * 160 and three gaps of 16, which makes 728 before
// the padding. Check that sum against the frame's width before widening a part.
constexpr Vec2 kRowButton{160, 92};
constexpr Vec2 kGridButton{250, 96};
// Three buttons of 250 with two gaps of 16 take 782 of the width.
constexpr int kGridColumns = 3;

// A button of the panel: the node's name is the operation it runs.
struct Operation {
  const char* name;
  const char* label;
  Action run;
};

// One card: what the field is for, the field, and the buttons that read it.
Node& FieldRow(Node& list, std::string_view caption, const char* member, TextField*& field,
               std::initializer_list<Operation> operations) {
  // The card is named after the member with "Row" added, while the field takes the member's name
  // itself, so a search by name tells the two apart.
  Node& row = theme::AsRow(theme::Wide(theme::Card(list, std::string(member) + "Row"), kRowHeight),
                           {.gap = 16, .padding = {24, 0, 24, 6}});
  theme::Line(row, "Caption", caption, Style::Body, kCaptionWidth, Align::Start);
  // The parameter is a reference to the member pointer, so this line is what makes the field
  // reachable for the operations. Until Build has run, these members are null.
  field = &theme::Field(row, member, "", kFieldSize);
  for (const Operation& operation : operations) {
    // The Operation objects live only as long as the calling statement. The name and label are
    // literals and outlast it, but run does not, so the button has to hold its own copy.
    theme::Button(row, operation.name, operation.label, operation.run,
                  {.tone = Tone::Orange, .size = kRowButton});
  }
  return row;
}

// Buttons for operations that need no field. They fill the grid in the order of the list, so
// twelve of them make four rows.
void ButtonGrid(Node& list, std::string name, std::initializer_list<Operation> operations) {
  Node& grid = theme::Grid(list, std::move(name), kGridColumns, kGridButton, {.gap = 16});
  for (const Operation& operation : operations) {
    theme::Button(grid, operation.name, operation.label, operation.run,
                  {.tone = Tone::Sky, .size = kGridButton});
  }
}

}  // namespace

// Binds this and the method pointer, so the action must not outlive the component. It fits only
// methods without parameters; ChangeTimeScale and OpenRoomDecoUI are wrapped in lambdas for that
// reason.
Action UICheat::Run(void (UICheat::*operation)()) {
  return [this, operation] { (this->*operation)(); };
}

void UICheat::OnAttach() {
  GetNode().Add<Canvas>(CanvasOrder::kDeveloper);
  Build();
  // Comes after Build because ShowPanel, which the port can call from now on, uses the panel
  // pointer without a check.
  CheatPanel().Attach(*this);
}

void UICheat::OnEnable() {
  FillHouseChoice();
}

// The operations use gd unchecked, so none of them may run before this. The panel is active from
// Build up to this point, and a ShowPanel call made earlier is undone here.
void UICheat::Start() {
  gd = &GameManager::Instance().gameData;
  panel->SetActive(false);
}

void UICheat::Update() {
  // Only the child node is switched on and off. The component sits on the parent, so Update keeps
  // running and F2 can bring a hidden panel back.
  if (TheInput().KeyPressed("F2") && GameConfig().isCheatToolAllowed) panel->SetActive(!panel->ActiveSelf());
}

void UICheat::ShowPanel() {
  panel->SetActive(true);
}

void UICheat::FillHouseChoice() {
  // Enabling may come before Build has made the dropdown; then there is nothing to fill yet.
  if (!builtHouseDropDown) return;
  std::vector<std::string>& options = builtHouseDropDown->options;
  // Assigning the list afresh keeps repeated enabling from doubling the entries. The placeholder
  // takes index 0, so the first series gets index 1. Since the index is later used as the house
  // type, the series ids must run 1, 2, 3 in table order.
  options = {"---"};
  for (const auto& [id, series] : DBase::allMHStories()) options.push_back(series.name);
}

void UICheat::Build() {
  panel = &GetNode().AddChild("Panel").Stretch();
  Button* close = nullptr;
  // Frame hands its close button back through the pointer passed in the options, and the handler
  // is added to it right after.
  Node& frame = theme::Frame(*panel, "BG",
                             {.title = "开发工具", .tone = Tone::Stone, .size = kPanelSize, .close = &close});
  close->onClick.Add([this] { panel->SetActive(false); });
  Node& list =
      theme::ScrollList(theme::Flexible(theme::Wide(theme::Panel(frame, "Board"))), "List").Content();
  // The order of these calls is the order of the sections on the screen.
  BuildItems(list);
  BuildCounters(list);
  BuildUnlocks(list);
  BuildPark(list);
}

void UICheat::BuildItems(Node& list) {
  theme::Section(list, "Items", "道具与货币");
  FieldRow(list, "盲盒券", "GetNormalTicketInput", GetNormalTicketInput,
           {{"LootNormalMHTicket", "加券", Run(&UICheat::LootNormalMHTicket)}});
  FieldRow(list, "金币", "SatisFactionInput", SatisFactionInput,
           {{"LootMoney", "加金币", Run(&UICheat::LootMoney)}});
  FieldRow(list, "爱心", "HeartInput", HeartInput, {{"LootHeart", "加爱心", Run(&UICheat::LootHeart)}});
  FieldRow(list, "欧气", "OhpointInput", OhpointInput,
           {{"ChangeOhPoint", "加欧气", Run(&UICheat::ChangeOhPoint)}});
  FieldRow(list, "扳手", "wrenchInput", wrenchInput,
           {{"ChangeWrench", "加扳手", Run(&UICheat::ChangeWrench)}});
  FieldRow(list, "转盘钥匙", "wheelTicketInput", wheelTicketInput,
           {{"ChangeWheelTicket", "加钥匙", Run(&UICheat::ChangeWheelTicket)}});
  FieldRow(list, "收藏品编号", "collectionIDInput", collectionIDInput,
           {{"LootCollectionShard", "加碎片", Run(&UICheat::LootCollectionShard)}});
  // Both buttons read the same field, one adding and one taking away a single part of that number.
  FieldRow(list, "部件编号", "bodyPartInput", bodyPartInput,
           {{"AddBodyPart", "加一个", Run(&UICheat::AddBodyPart)},
            {"ReduceBodyPart", "减一个", Run(&UICheat::ReduceBodyPart)}});
  FieldRow(list, "盲盒编号", "MHIDInput", MHIDInput, {{"LootMHByID", "加盲盒", Run(&UICheat::LootMHByID)}});
  FieldRow(list, "名人编号", "famousOHManIndexInput", famousOHManIndexInput,
           {{"LootFamousOhManByID", "招名人", Run(&UICheat::LootFamousOhManByID)}});
  ButtonGrid(list, "AllItems",
             {{"GetAllMH", "全部盲盒", Run(&UICheat::GetAllMH)},
              {"GetAllBager", "全部徽章", Run(&UICheat::GetAllBager)},
              {"GetAllBodyPart", "全部部件", Run(&UICheat::GetAllBodyPart)},
              {"GetAllOhMan", "全部员工", Run(&UICheat::GetAllOhMan)},
              {"CreateRandomDIYMH", "随机组装", Run(&UICheat::CreateRandomDIYMH)}});
  FieldRow(list, "普通券碎片", "NormalTicketShardsInput", NormalTicketShardsInput, {});
  FieldRow(list, "限定券", "LimitedTicketInput", LimitedTicketInput, {});
  FieldRow(list, "限定券碎片", "LimitedTicketShardsInput", LimitedTicketShardsInput, {});
  FieldRow(list, "幸运碎片", "LuckyShardInput", LuckyShardInput, {});
}

void UICheat::BuildCounters(Node& list) {
  theme::Section(list, "Counters", "计数与时间");
  // The draw and level buttons replace the counter with the number, unlike the item buttons above,
  // which pass it on as a change.
  FieldRow(list, "抽盒次数", "changeDrawTimesInput", changeDrawTimesInput,
           {{"ChangeDrawTimes", "设为", Run(&UICheat::ChangeDrawTimes)}});
  FieldRow(list, "升级次数", "changeLevelTimesInput", changeLevelTimesInput,
           {{"ChangeLevelTimes", "设为", Run(&UICheat::ChangeLevelTimes)}});
  FieldRow(list, "提前分钟", "aheadMin", aheadMin,
           {{"FastfawardAllEventMin", "快进", Run(&UICheat::FastfawardAllEventMin)}});
  FieldRow(list, "提前秒数", "aheadSec", aheadSec,
           {{"FastfawardAllEventSec", "快进", Run(&UICheat::FastfawardAllEventSec)}});
  FieldRow(list, "时间修正(时)", "offsetHour", offsetHour,
           {{"SetTimeOffset", "修正", Run(&UICheat::SetTimeOffset)}});
  // The four speed buttons share one node name, as it is the operation's, so a script has to tell
  // them apart by label or position.
  ButtonGrid(list, "Clock",
             {{"DailyRefresh", "每日刷新", Run(&UICheat::DailyRefresh)},
              {"ShowAllEvents_Time", "列出事件", Run(&UICheat::ShowAllEvents_Time)},
              {"ChangeTimeScale", "1倍速", [this] { ChangeTimeScale(1); }},
              {"ChangeTimeScale", "2倍速", [this] { ChangeTimeScale(2); }},
              {"ChangeTimeScale", "5倍速", [this] { ChangeTimeScale(5); }},
              {"ChangeTimeScale", "10倍速", [this] { ChangeTimeScale(10); }}});
}

void UICheat::BuildUnlocks(Node& list) {
  theme::Section(list, "Unlocks", "解锁与任务");
  FieldRow(list, "盲盒系列", "unLockMhSeriesInput", unLockMhSeriesInput,
           {{"UnlockToySeries", "解锁", Run(&UICheat::UnlockToySeries)}});
  FieldRow(list, "设施种类", "DecoTypeInputField", DecoTypeInputField,
           {{"UnlockDecoType", "解锁", Run(&UICheat::UnlockDecoType)}});
  FieldRow(list, "气泡种类", "unlockBubbleTypeInput", unlockBubbleTypeInput,
           {{"UnlockBubble", "解锁", Run(&UICheat::UnlockBubble)}});
  FieldRow(list, "任务编号", "TaskStepInputField", TaskStepInputField,
           {{"GoToTaskStep", "跳到", Run(&UICheat::GoToTaskStep)}});
  // These need no number, as each method names its own window or event. The rows above take an id
  // that is checked against a table first.
  ButtonGrid(list, "Features",
             {{"UnlockSignIn", "签到", Run(&UICheat::UnlockSignIn)},
              {"UnlockMerchant", "商人", Run(&UICheat::UnlockMerchant)},
              {"UnlockRate", "评级", Run(&UICheat::UnlockRate)},
              {"UnlockCollections", "收藏品", Run(&UICheat::UnlockCollections)},
              {"UnlockBuyAndSell", "出娃", Run(&UICheat::UnlockBuyAndSell)},
              {"UnlockTravel", "旅行", Run(&UICheat::UnlockTravel)},
              {"UnlockDIY", "DIY工厂", Run(&UICheat::UnlockDIY)},
              {"UnlockAchieve", "成就", Run(&UICheat::UnlockAchieve)},
              {"UnlockGacha", "扭蛋", Run(&UICheat::UnlockGacha)},
              {"UnlockOhMan", "招募", Run(&UICheat::UnlockOhMan)},
              {"UnlockFashionMan", "潮玩达人", Run(&UICheat::UnlockFashionMan)},
              {"UnlockFamous", "名人来访", Run(&UICheat::UnlockFamous)}});
}

void UICheat::BuildPark(Node& list) {
  theme::Section(list, "Park", "乐园与功能");
  FieldRow(list, "事件编号", "randomEventInput", randomEventInput,
           {{"AddRandomEvent", "加事件", Run(&UICheat::AddRandomEvent)}});
  // Built by hand because FieldRow can only make text fields.
  Node& houses = theme::AsRow(theme::Wide(theme::Card(list, "HouseRow"), kRowHeight),
                              {.gap = 16, .padding = {24, 0, 24, 6}});
  // 190 + 170 + 16 = 376, the width of a caption, a field and the gap between them, so the button
  // lines up with those in the other rows.
  builtHouseDropDown =
      &theme::Choice(houses, "builtHouseDropDown", {kCaptionWidth + kFieldSize.x + 16, kFieldSize.y});
  theme::Button(houses, "BuildHouse", "建造", Run(&UICheat::BuildHouse),
                {.tone = Tone::Orange, .size = kRowButton});
  // Reads two inputs: the toy from this field and the house from the dropdown above.
  FieldRow(list, "放入盲盒", "mhIndexInHouseInput", mhIndexInHouseInput,
           {{"PutMHInHouse", "摆放", Run(&UICheat::PutMHInHouse)}});
  // The room window needs a house type, and this button always passes 1, whatever the dropdown
  // shows.
  ButtonGrid(list, "World",
             {{"RefreshMerchant", "刷新商人", Run(&UICheat::RefreshMerchant)},
              {"ShowFashionMan", "潮玩达人", Run(&UICheat::ShowFashionMan)},
              {"CreateAAdReward", "广告奖励", Run(&UICheat::CreateAAdReward)},
              {"StartRandomEvent", "开始事件", Run(&UICheat::StartRandomEvent)},
              {"RefreshTravel", "刷新旅行", Run(&UICheat::RefreshTravel)},
              {"SummorAFamous", "召唤名人", Run(&UICheat::SummorAFamous)},
              {"TrainIn", "电车进站", Run(&UICheat::TrainIn)},
              {"TrainOut", "电车出站", Run(&UICheat::TrainOut)},
              {"SpawnNormalBalloon", "普通气球", Run(&UICheat::SpawnNormalBalloon)},
              {"SpawnSpecialBalloon", "特殊气球", Run(&UICheat::SpawnSpecialBalloon)},
              {"OpenRoomDecoUI", "收藏屋", [this] { OpenRoomDecoUI(1); }},
              {"PrintGD", "打印存档", Run(&UICheat::PrintGD)}});
}

}  // namespace orv
