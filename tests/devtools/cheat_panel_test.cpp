/*
 * Drives the developer's cheat panel inside a running main scene and checks the game state, the
 * save text and the log after each operation. The fixture enters the scene with the tools allowed
 * and the panel open; a test then fills a field, runs a button's callback and compares
 * SaveLoadManager::StateAsJson() with an earlier copy. Refused input has to leave that text
 * unchanged and log a line with "需要检查：". Several tests end by saving and entering again, so that a
 * value the loader cannot take shows up as an exception.
 */
#include <functional>

#include "core/config/dbase.h"
#include "core/time/game_time.h"
#include "devtools/ui_cheat.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text_field.h"
#include "tests/ui/ui_fixture.h"

namespace orv {
namespace {

// Gives the first id of a table as text for an input field. The table needs at least one row,
// because front() is taken without a check.
template <class Table>
std::string FirstKey(const Table& table) {
  return std::to_string(static_cast<int>(table.Keys().front()));
}

std::string LastTask() {
  return std::to_string(DBase::AllTasks().Keys().back());
}

// The main scene of a profile that allows the developer's tools.
class CheatPanelTest : public UITest {
 protected:
  CheatPanelTest() {
    // The flag has to be set before Enter(): a profile without it gets a scene with no UICheat
    // node, as the first test shows at its end.
    profile.isCheatToolAllowed = true;
    Enter();
    Panel().ShowPanel();
  }

  // The lookup is repeated on each call instead of being kept, so no reference is carried over
  // from one Enter() to the next.
  static UICheat& Panel() { return *At("UICheat").Get<UICheat>(); }
  static TextField& Field(std::string_view member) { return *At(member).Get<TextField>(); }
  // Calls the callback directly, so the result does not depend on where the button lies or what
  // covers it.
  static void Press(std::string_view operation) { At(operation).Get<Button>()->onClick(); }
  static bool PanelShown() { return Panel().panel->ActiveSelf(); }
  void Key(const char* name) {
    TheInput().PressKey(name);
    Pass(kFrame);
  }
};

TEST_F(CheatPanelTest, F2AndTheSettingsShowItOnlyWhereTheProfileAllows) {
  // The fixture has already opened the panel, so the first press hides it.
  Key("F2");
  EXPECT_FALSE(PanelShown());
  Key("F2");
  EXPECT_TRUE(PanelShown());
  Key("F2");
  EXPECT_FALSE(PanelShown());
  EventManager::OnSendEvent(EventCode::ShowSettingPanel);
  Pass(0.5f);
  Tap("CheatBtn");
  EXPECT_TRUE(PanelShown());
  Tap("UICheat/Panel/BG/CloseBtn");
  EXPECT_FALSE(PanelShown());

  // The panel is closed at this point, so F2 would open it if the key still worked. This flag acts
  // on the running scene, while the profile's flag below takes effect with the next Enter().
  GameConfig().isCheatToolAllowed = false;
  Key("F2");
  EXPECT_FALSE(PanelShown());
  profile.isCheatToolAllowed = false;
  Enter();
  EXPECT_FALSE(Shown("UICheat"));
}

// One operation with the field it reads, a text it must accept and one it must refuse. The good
// text is a function because it may depend on the state at the moment the case runs.
struct FieldCase {
  const char* member;
  const char* operation;
  std::function<std::string()> good;
  const char* bad;
};

TEST_F(CheatPanelTest, EveryFieldRefusesNonsenseAndWhatItStoresLoadsAgain) {
  const auto toyOfHouse1 = [] { return std::to_string(DBase::AllMHs_Series()[1].front()->id); };
  const auto locked = [](const std::vector<int>& ids) {
    // The capture refers to the live list in the game's progress, not to a copy, so the id is the
    // first one still locked when the case runs. The list must not be empty then.
    return [&ids] { return std::to_string(ids.front()); };
  };
  ProgressInfo& progress = Game().progress;
  const std::vector<FieldCase> cases = {
      {"GetNormalTicketInput", "LootNormalMHTicket", [] { return "500"; }, "5x"},
      {"SatisFactionInput", "LootMoney", [] { return "12345"; }, ""},
      {"HeartInput", "LootHeart", [] { return "5"; }, "1.5"},
      {"OhpointInput", "ChangeOhPoint", [] { return "50"; }, "abc"},
      {"wrenchInput", "ChangeWrench", [] { return "3"; }, "99999999999"},
      {"wheelTicketInput", "ChangeWheelTicket", [] { return "2"; }, "two"},
      {"collectionIDInput", "LootCollectionShard", [] { return FirstKey(DBase::allCollectionsByType()); },
       "999"},
      {"bodyPartInput", "AddBodyPart", [] { return FirstKey(DBase::allBodyParts()); }, "999"},
      {"bodyPartInput", "ReduceBodyPart", [] { return FirstKey(DBase::allBodyParts()); }, "-1"},
      {"MHIDInput", "LootMHByID", toyOfHouse1, "99999"},
      {"famousOHManIndexInput", "LootFamousOhManByID", [] { return FirstKey(DBase::allFamous()); }, "0"},
      {"changeDrawTimesInput", "ChangeDrawTimes", [] { return "10"; }, "ten"},
      {"changeLevelTimesInput", "ChangeLevelTimes", [] { return "4"; }, " 4"},
      {"aheadMin", "FastfawardAllEventMin", [] { return "5"; }, "5min"},
      {"aheadSec", "FastfawardAllEventSec", [] { return "30"; }, "+-3"},
      {"unLockMhSeriesInput", "UnlockToySeries", locked(progress.lockedMHSeries), "999"},
      {"DecoTypeInputField", "UnlockDecoType", locked(progress.lockedDecoTypes), "999"},
      {"unlockBubbleTypeInput", "UnlockBubble", locked(progress.lockedOhManBubbleType), "999"},
      {"TaskStepInputField", "GoToTaskStep", [] { return LastTask(); }, "9999"},
      {"randomEventInput", "AddRandomEvent", [] { return FirstKey(DBase::allRandomEvents()); }, "999"},
      {"mhIndexInHouseInput", "PutMHInHouse", toyOfHouse1, "99999"},
  };
  // House 1 is built first and stays selected for the whole loop, because the last case puts a toy
  // of series 1 into it.
  Panel().builtHouseDropDown->value = 1;
  Press("BuildHouse");
  for (const FieldCase& test : cases) {
    SCOPED_TRACE(test.operation);
    Field(test.member).SetValue(test.bad);
    // One snapshot serves both halves of a case: the bad text must leave the state equal to it and
    // the good text must make it differ. A good value that matched the present state would
    // therefore fail.
    const std::string before = SaveLoadManager::StateAsJson();
    const int redLines = log.Count("需要检查：");
    Press(test.operation);
    EXPECT_EQ(SaveLoadManager::StateAsJson(), before);
    EXPECT_EQ(log.Count("需要检查："), redLines + 1);

    Field(test.member).SetValue(test.good());
    Press(test.operation);
    EXPECT_NE(SaveLoadManager::StateAsJson(), before);
  }
  SaveLoadManager::SaveData(true);
  ASSERT_NO_THROW(Enter());
  // A lower bound, since money may also come from elsewhere than the 12345 typed in.
  EXPECT_GE(Game().baseInfo.money, 12345);
  EXPECT_EQ(Game().recNums.totalDrawedTimes, 10);
  EXPECT_EQ(Game().progress.currentTask[0], std::stoi(LastTask()));
  EXPECT_EQ(Game().baseInfo.builtHouse[1].shownMH[0], std::stoi(toyOfHouse1()));
}

TEST_F(CheatPanelTest, HousesAreBuiltToTheirLastLevelAndNoFurther) {
  UICheat& panel = Panel();
  const int before = log.Count("需要检查：");
  panel.builtHouseDropDown->value = 0;  // "---"
  Press("BuildHouse");
  EXPECT_EQ(log.Count("需要检查："), before + 1);
  EXPECT_FALSE(Game().baseInfo.builtHouse.contains(0));

  panel.builtHouseDropDown->value = 2;
  // The first press builds the house at level 0, so as many presses as there are rows end one
  // level lower: three rows would give levels 0, 1 and 2.
  const int levels = static_cast<int>(DBase::AllRoomAccsByType()[2].size());
  for (int i = 0; i < levels; ++i) Press("BuildHouse");
  EXPECT_EQ(Game().baseInfo.builtHouse[2].houseRoomLvl, levels - 1);
  const std::string top = SaveLoadManager::StateAsJson();
  Press("BuildHouse");
  EXPECT_EQ(SaveLoadManager::StateAsJson(), top);
  // Two refusals in all: the "---" entry and the press beyond the top level.
  EXPECT_EQ(log.Count("需要检查："), before + 2);

  // A full house is handed its slot count as the place, which changes nothing.
  Field("mhIndexInHouseInput").SetValue(std::to_string(DBase::AllMHs_Series()[2].front()->id));
  // The same toy goes in with each press until no slot is free.
  for (int slot = 0; slot < HouseInfo::kSlots; ++slot) Press("PutMHInHouse");
  const std::string full = SaveLoadManager::StateAsJson();
  log.lines.clear();
  Press("PutMHInHouse");
  EXPECT_EQ(SaveLoadManager::StateAsJson(), full);
  // The slots are numbered 0 to 4, so place 5 is one past the last.
  EXPECT_EQ(log.Count("但是却试图放在5位置"), 1);

  panel.builtHouseDropDown->value = 3;
  Press("PutMHInHouse");
  // Placing a toy must not create an entry for a house that was never built.
  EXPECT_FALSE(Game().baseInfo.builtHouse.contains(3));
}

TEST_F(CheatPanelTest, FastForwardingByNothingRewritesEachDeadlineAsItWas) {
  // A copy, because the presses below rewrite the live table.
  const DeadlineTable deadlines = Game().progress.impromptuEvents;
  // With no events the loops below would check nothing and still pass.
  ASSERT_FALSE(deadlines.empty());
  Field("aheadMin").SetValue("0");
  log.lines.clear();
  Press("FastfawardAllEventMin");
  // One press logs a single message that holds a line for each event.
  ASSERT_EQ(log.lines.size(), 1u);
  const std::string& message = log.lines.front();
  for (const auto& [key, deadline] : deadlines) {
    EXPECT_EQ(Game().progress.impromptuEvents.Find(key)->dl_TriggerTime_Str, deadline.dl_TriggerTime_Str);
    EXPECT_NE(message.find("即兴事件" + key + "的触发时间改为" + deadline.dl_TriggerTime_Str + "\n"),
              message.npos);
  }

  Field("aheadSec").SetValue("90");
  Press("FastfawardAllEventSec");
  for (const auto& [key, deadline] : deadlines) {
    // Fast-forwarding moves the deadlines earlier, so the old one minus the new one is positive.
    // The copy still serves as the start, since forwarding by 0 changed nothing.
    EXPECT_EQ(deadline.dl_TriggerTime - Game().progress.impromptuEvents.Find(key)->dl_TriggerTime,
              TimeSpan::FromSeconds(90));
  }
}

TEST_F(CheatPanelTest, TheTimeOffsetMovesTheClockAndZeroTakesItAway) {
  const DateTime now = FunctionScript::GetCurrentTime();
  Field("offsetHour").SetValue("-24");
  Press("SetTimeOffset");
  // The exact equality relies on the game clock standing still between the two readings.
  EXPECT_EQ(now - FunctionScript::GetCurrentTime(), TimeSpan::FromDays(1));
  EXPECT_EQ(log.Count("修正时间改为-1.00:00:00小时"), 1);
  Field("offsetHour").SetValue("-1天");
  Press("SetTimeOffset");
  // The refused text leaves the earlier offset of -24 hours in force.
  EXPECT_EQ(Game().OffsetTime(), TimeSpan::FromDays(-1));
  EXPECT_EQ(log.Count("需要检查：offsetHour里的“-1天”不是整数"), 1);
  Field("offsetHour").SetValue("0");
  Press("SetTimeOffset");
  EXPECT_EQ(Game().OffsetTime(), TimeSpan{});
  EXPECT_EQ(log.Count("修正时间改为00:00:00小时"), 1);
}

// The buttons without a field, pressed twice over so that the hiring goes past the first levels.
TEST_F(CheatPanelTest, EveryOtherButtonLeavesASaveThatLoads) {
  Game().baseInfo.money = 777;
  for (int round = 0; round < 2; ++round) {
    for (const char* grid : {"AllItems", "Clock", "Features", "World"}) {
      for (const auto& button : At(grid).GetChildren()) {
        SCOPED_TRACE(button->name);
        button->Get<Button>()->onClick();
        Pass(kFrame);
      }
    }
  }
  // Normal speed again, whatever the buttons left behind, before two seconds are allowed to pass.
  Panel().ChangeTimeScale(1);
  Pass(2);
  // Equality also shows that the second round added no entries beyond one for each toy.
  EXPECT_EQ(Game().baseInfo.lootedMH.size(), DBase::AllMHs().size());
  EXPECT_EQ(Game().baseInfo.lootedAssembledMhs.size(), 2u);
  EXPECT_FALSE(Game().progress.IsLocked(WindowType::FashionMan));
  SaveLoadManager::SaveData(true);
  ASSERT_NO_THROW(Enter());
  EXPECT_EQ(Game().baseInfo.lootedMH.size(), DBase::AllMHs().size());
  EXPECT_FALSE(Game().progress.IsLocked(WindowType::Travel));
}

}  // namespace
}  // namespace orv
