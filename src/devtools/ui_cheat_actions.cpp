// What the developer panel's buttons do. Each is one or a few calls to the public operations.

#include <algorithm>
#include <charconv>

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/events/event_manager.h"
#include "core/log.h"
#include "core/time/game_time.h"
#include "devtools/state_dump.h"
#include "devtools/ui_cheat.h"
#include "engine/base/dice.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text_field.h"
#include "state/game_manager.h"
#include "state/rules/checked.h"
#include "state/rules/screen_buttons.h"
#include "world/routes.h"
#include "world/visitors/oh_man_manager.h"
#include "world/world_manager.h"

namespace orv {
namespace {

// Given as the source of ticket and coin changes, which keeps them apart from those with other
// sources, such as the bot's.
constexpr char kSource[] = "作弊器";
// Stands in where an operation wants a position, since a button press on the panel has no place in
// the park.
constexpr Vec2 kOrigin{0, 0};

// "-1.02:03:04": the sign, the days when there are any, and the clock.
std::string SpanText(TimeSpan span) {
  // The sign is taken off first so that it is written once, in front of the whole text. Minus 90
  // minutes gives "-01:30:00", and 26 hours give "1.02:00:00".
  const TimeSpan size = span.ticks < 0 ? -span : span;
  std::string text = span.ticks < 0 ? "-" : "";
  if (size.Days() > 0) text += Format("{0}.", size.Days());
  return text + Format("{0:02}:{1:02}:{2:02}", size.Hours(), size.Minutes(), size.Seconds());
}

// Runs `use` with the number in the field, and with that number only when the table has it.
template <class Table, class Use>
void WithKnown(const TextField* field, std::string_view name, const Table& table, std::string_view what,
               Use use) {
  // Two checks in a row: the text must be a whole number, and the number must be a key of the
  // table. The operation runs only after both, so it can rely on the row being there. The last
  // text names the kind of thing looked up, for the message.
  const std::optional<int> number = ReadWholeNumber(*field, name);
  if (number && CheckedRow(table, *number, what)) use(*number);
}

template <class Use>
void WithNumber(const TextField* field, std::string_view name, Use use) {
  // Tests whether there is a number, not its value, so 0 still runs the operation. Negative
  // numbers pass too: -50 in the coin field asks for a change of -50.
  if (const std::optional<int> number = ReadWholeNumber(*field, name)) use(*number);
}

GameManager& Manager() {
  return GameManager::Instance();
}

void OpenWindow(WindowType type, int para1 = 0) {
  // Opening goes through the event system, so the panel needs no knowledge of the window classes.
  // What para1 means is up to the window; the room window gets its house type in it.
  EventManager::OnSendEvent(EventCode::OpenBaseWindow, {.windowType = type, .para1 = para1});
}

}  // namespace

std::optional<int> ReadWholeNumber(const TextField& field, std::string_view name) {
  const std::string text = field.Value();
  int number = 0;
  // from_chars takes a minus sign but no plus sign and no leading spaces, and it reports a number
  // too large for int as an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end must be reached as well, because from_chars stops at the first character that does not
  // fit: "12a" would otherwise pass as 12.
  if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return number;
  LogCheck("{0}里的“{1}”不是整数，什么也没改", name, text);
  return std::nullopt;
}

// Items and currencies.

void UICheat::LootNormalMHTicket() {
  WithNumber(GetNormalTicketInput, "GetNormalTicketInput",
             [this](int n) { gd->ChangeMHTicket(n, kOrigin, kSource); });
}

void UICheat::LootMoney() {
  WithNumber(SatisFactionInput, "SatisFactionInput",
             [this](int n) { gd->ChangeMoney(n, kOrigin, kSource, false, false); });
}

void UICheat::LootHeart() {
  WithNumber(HeartInput, "HeartInput", [this](int n) { gd->ChangeHeart(n); });
}

void UICheat::ChangeOhPoint() {
  WithNumber(OhpointInput, "OhpointInput", [this](int n) { gd->ChangeOHPoint(n, kOrigin); });
}

void UICheat::ChangeWrench() {
  WithNumber(wrenchInput, "wrenchInput", [this](int n) { gd->ChangeWrench(n); });
}

void UICheat::ChangeWheelTicket() {
  WithNumber(wheelTicketInput, "wheelTicketInput", [this](int n) { gd->ChangeWheelTicket(n); });
}

void UICheat::LootCollectionShard() {
  // The field picks the collection type, and the amount is fixed at one shard a press.
  WithKnown(collectionIDInput, "collectionIDInput", DBase::allCollectionsByType(), "收藏品",
            [this](int n) { gd->ChangeCollectionShards(n, 1); });
}

void UICheat::AddBodyPart() {
  // The number is the part's id and not an amount; each press adds one. ReduceBodyPart reads the
  // same field and takes one away.
  WithKnown(bodyPartInput, "bodyPartInput", DBase::allBodyParts(), "身体部件",
            [this](int n) { gd->ChangeBodyPartNum(n, 1); });
}

void UICheat::ReduceBodyPart() {
  WithKnown(bodyPartInput, "bodyPartInput", DBase::allBodyParts(), "身体部件",
            [this](int n) { gd->ChangeBodyPartNum(n, -1); });
}

void UICheat::LootMHByID() {
  WithKnown(MHIDInput, "MHIDInput", DBase::AllMHs(), "盲盒",
            [this](int n) { gd->ChangeMHNumber(n, 1, true); });
}

void UICheat::LootFamousOhManByID() {
  WithKnown(famousOHManIndexInput, "famousOHManIndexInput", DBase::allFamous(), "名人欧仔",
            [this](int n) { gd->GetFamousMan(n); });
}

void UICheat::GetAllMH() {
  // Every toy in the table gains one, whether owned or not, so a second press adds a second copy
  // of each.
  for (const int id : DBase::AllMHs().Keys()) gd->ChangeMHNumber(id, 1, true);
}

void UICheat::GetAllBager() {
  // Badges are counted under the id of their toy, which is why this walks the toy table.
  for (const int id : DBase::AllMHs().Keys()) gd->ChangeBadgeNum(id, 1);
}

void UICheat::GetAllBodyPart() {
  for (const int id : DBase::allBodyParts().Keys()) gd->ChangeBodyPartNum(id, 1);
}

void UICheat::GetAllOhMan() {
  for (const OHManClass cls : DBase::AllOHMans().Keys()) gd->ChangeOHMAn(cls, 1);
}

void UICheat::CreateRandomDIYMH() {
  Dice& dice = Random();
  // The upper bound is left out, as the picks in SummorAFamous also need. Heads are thus 1 to 5,
  // bodies 6 to 12, arms 13 to 17 and legs 18 to 21, with no overlap. These ranges are written out
  // here and must be kept in step with the body part table.
  AssembledMH toy{.headID = dice.Range(1, 6),
                  .bodyID = dice.Range(6, 13),
                  .armID = dice.Range(13, 18),
                  .legID = dice.Range(18, 22)};
  // Gives a number from 1 to 100. Two toys can get the same name.
  toy.mhName = Format("人造娃{0}号", dice.Range(1, 101));
  gd->AddAssembledMH(toy);
}

// Counters and time.

void UICheat::ChangeDrawTimes() {
  // Sets the counter and nothing more. The task and achievement checks that the bot makes after
  // each draw are not made here. After setting 49, the bot's next draw reports 50.
  WithNumber(changeDrawTimesInput, "changeDrawTimesInput",
             [this](int n) { gd->recNums.totalDrawedTimes = n; });
}

void UICheat::ChangeLevelTimes() {
  WithNumber(changeLevelTimesInput, "changeLevelTimesInput",
             [this](int n) { gd->recNums.buildLevelUpTimes = n; });
}

void UICheat::DailyRefresh() {
  // Resets the day's counters alone; deadlines and the clock offset are not touched here.
  gd->dailyNums.ResetNums();
}

void UICheat::ChangeTimeScale(float scale) {
  // The scale belongs to the shared clock and outlasts the panel's closing; the button for 1
  // brings normal speed back.
  Time().scale = scale;
}

void UICheat::FastfawardAllEventMin() {
  FastForward(*aheadMin, "aheadMin", TimeSpan::FromMinutes(1));
}

void UICheat::FastfawardAllEventSec() {
  FastForward(*aheadSec, "aheadSec", TimeSpan::FromSeconds(1));
}

void UICheat::FastForward(const TextField& field, std::string_view name, TimeSpan unit) {
  const std::optional<int> number = ReadWholeNumber(field, name);
  if (!number) return;
  DeadlineTable& deadlines = gd->progress.impromptuEvents;
  // The walk goes over a copy and each entry is changed in the live table under the same key, so
  // changes to the live table cannot disturb the loop.
  const DeadlineTable copy = deadlines;
  std::string message;
  for (const auto& [key, unused] : copy) {
    FixTimeEvent& deadline = deadlines[key];
    // An earlier trigger time is what makes an event come sooner. With 10 in the minute field, a
    // deadline of 12:30 becomes 12:20; a negative number puts it off instead.
    deadline.dl_TriggerTime = deadline.dl_TriggerTime - TimeSpan{unit.ticks * *number};
    // Must follow the new time, because the message below reads the text form and not the time.
    deadline.SetStr();
    message += "即兴事件" + key + "的触发时间改为" + deadline.dl_TriggerTime_Str + "\n";
  }
  Log(message);
}

void UICheat::ShowAllEvents_Time() {
  std::string shown;
  for (const auto& [key, deadline] : gd->progress.impromptuEvents) {
    shown += "即兴事件" + key + "的触发时间为" + deadline.dl_TriggerTime_Str;
  }
}

void UICheat::SetTimeOffset() {
  WithNumber(offsetHour, "offsetHour", [this](int n) {
    // The log line reads the offset and the current time back after the change, so it shows what
    // the game now uses and not just what was typed.
    gd->SetOffsetTime(TimeSpan::FromHours(n));
    Log(Format("修正时间改为{0}小时，当下时间因此变为{1}", SpanText(gd->OffsetTime()),
               FunctionScript::GetCurrentTime().ToString()));
  });
}

// Unlocks and tasks.

void UICheat::UnlockSignIn() {
  // This and the plain unlocks that follow only record the window in the progress.
  // UnlockFashionMan and UnlockFamous do more or something else.
  gd->progress.UnlockWindow(WindowType::UISignIn);
}

void UICheat::UnlockMerchant() {
  gd->progress.UnlockWindow(WindowType::Merchant);
}

void UICheat::UnlockRate() {
  gd->progress.UnlockWindow(WindowType::UIRate);
}

void UICheat::UnlockCollections() {
  gd->progress.UnlockWindow(WindowType::Collections);
}

void UICheat::UnlockBuyAndSell() {
  gd->progress.UnlockWindow(WindowType::UISell);
}

void UICheat::UnlockTravel() {
  gd->progress.UnlockWindow(WindowType::Travel);
}

void UICheat::UnlockDIY() {
  gd->progress.UnlockWindow(WindowType::DIY);
}

void UICheat::UnlockAchieve() {
  gd->progress.UnlockWindow(WindowType::Achievement);
}

void UICheat::UnlockGacha() {
  gd->progress.UnlockWindow(WindowType::UIGacha);
}

void UICheat::UnlockOhMan() {
  gd->progress.UnlockWindow(WindowType::OhManWindow);
}

void UICheat::UnlockFashionMan() {
  gd->progress.UnlockWindow(WindowType::FashionMan);
  // An unlocked visitor needs all of this: someone to show, a time for the next refresh and a
  // button to open the window. With a fashionManTime of 30, the deadline lies 30 minutes from now.
  // The button comes last, when there is someone behind it.
  Manager().CreateANewFashionMan();
  Manager().SetDeadLine(Const::TEvent_RefreshFashionMan,
                        FunctionScript::GetCurrentTime().AddMinutes(DBase::SValue().fashionManTime));
  ShowScreenButton(OnScreenDynamicBtn::FashionMan);
}

void UICheat::UnlockFamous() {
  // Unlocks no window. It sets the deadline to the present moment, so the event is due at once for
  // whatever watches the deadlines.
  Manager().SetDeadLine(Const::TEvent_FamousEvent, FunctionScript::GetCurrentTime());
}

void UICheat::UnlockToySeries() {
  WithKnown(unLockMhSeriesInput, "unLockMhSeriesInput", DBase::allMHStories(), "盲盒系列",
            [this](int n) { gd->progress.UnLockMhSeries(n); });
}

void UICheat::UnlockDecoType() {
  WithKnown(DecoTypeInputField, "DecoTypeInputField", DBase::AllDecosByType(), "设施种类",
            [](int n) { Manager().UnlockDecoType(n); });
}

void UICheat::UnlockBubble() {
  WithKnown(unlockBubbleTypeInput, "unlockBubbleTypeInput", DBase::allOhManBubblesByTypes(), "气泡种类",
            [this](int n) { gd->progress.UnlockBubble(n); });
}

void UICheat::GoToTaskStep() {
  WithKnown(TaskStepInputField, "TaskStepInputField", DBase::AllTasks(), "任务",
            [this](int n) { gd->progress.SetCurrentTask(0, n, true); });
}

// Park and features.

void UICheat::RefreshMerchant() {
  Manager().RefreshMerchantItems();
}

void UICheat::ShowFashionMan() {
  // Makes a new visitor and opens the window directly, leaving the unlock, the deadline and the
  // screen button as they were.
  Manager().CreateANewFashionMan();
  OpenWindow(WindowType::FashionMan);
}

void UICheat::CreateAAdReward() {
  Manager().CreateAnADReward();
}

void UICheat::AddRandomEvent() {
  WithKnown(randomEventInput, "randomEventInput", DBase::allRandomEvents(), "突发事件",
            [this](int n) { gd->AddOrDeleteAnEvent(n); });
}

void UICheat::StartRandomEvent() {
  Manager().StartRandomEvent({});
}

void UICheat::RefreshTravel() {
  Manager().RefreshTravelProgress();
}

void UICheat::BuildHouse() {
  // The selected index serves as the house type, which works because FillHouseChoice puts a
  // placeholder at index 0.
  gd->BuildHouse(builtHouseDropDown->value);
}

void UICheat::PutMHInHouse() {
  const int house = builtHouseDropDown->value;
  const auto built = gd->baseInfo.builtHouse.find(house);
  // Checked before the toy field is read. It also matters for the lookup by square brackets below,
  // which on a standard map would add an empty house for a missing key.
  if (built == gd->baseInfo.builtHouse.end()) return LogCheck("收藏屋{0}还没有建造，不能摆放盲盒", house);
  WithKnown(mhIndexInHouseInput, "mhIndexInHouseInput", DBase::AllMHs(), "盲盒", [this, house](int toy) {
    const std::vector<int>& slots = gd->baseInfo.builtHouse[house].shownMH;
    // A 0 marks an empty slot, and the toy goes into the first one: with 12, 0, 31 it is slot 1.
    const auto empty = std::ranges::find(slots, 0);
    gd->PutMHInHouse(house, static_cast<int>(empty - slots.begin()), toy);
  });
}

void UICheat::SummorAFamous() {
  WorldManager* park = FindPark();
  // The park is tested first because the route check goes through its pointer. The two empty
  // checks make sure that the picks below have at least one entry to choose from.
  if (!park || park->_routeManager->allRoutes.empty() || DBase::allFamous().empty()) {
    return LogCheck("乐园里没有可以召唤名人的路线");
  }
  const std::vector<int> famous = DBase::allFamous().Keys();
  const auto& routes = park->_routeManager->allRoutes;
  // The size can be the bound because Range leaves its upper end out: with 4 entries the index is
  // 0 to 3.
  const int id = famous[Random().Range(0, static_cast<int>(famous.size()))];
  park->ohManManager->SpawnFamousOhMan(id, routes[Random().Range(0, static_cast<int>(routes.size()))]);
}

void UICheat::TrainIn() {
  Manager().worldManager->TrainIn({});
}

void UICheat::TrainOut() {
  Manager().worldManager->TrainOut({});
}

void UICheat::SpawnNormalBalloon() {
  // The flag chooses the kind: true for the normal balloon, false for the special one.
  Manager().worldManager->CreateABalloon(true);
}

void UICheat::SpawnSpecialBalloon() {
  Manager().worldManager->CreateABalloon(false);
}

void UICheat::OpenRoomDecoUI(int houseType) {
  OpenWindow(WindowType::RoomDeco, houseType);
}

void UICheat::PrintGD() {
  StateDump::PrintGD(*gd);
}

}  // namespace orv
