/*
 * Drives the vending machine's windows through the real main scene: the tests raise window events,
 * tap nodes by path, let time pass, and then read sprites and game state. StartFullDraw sets a
 * paid draw going, and the first tests break into it by quitting, by restarting from a bare save
 * or by reopening the window. Reveal goes round the machine and raises the result event itself, so
 * that the pop-out tests can choose their toys. Enter reloads the last save, which shows what a
 * broken-off draw left behind.
 */
#include "core/config/dbase.h"
#include "engine/widgets/image.h"
#include "tests/ui/ui_fixture.h"
#include "ui/collection/vending/select_mode_window.h"
#include "ui/collection/vending/single_vending_machine.h"

namespace orv {
namespace {

using EventManager::OnSendEvent;

class VendingWindowTest : public UITest {
 protected:
  static void OpenMachine() { OnSendEvent(EventCode::OpenBaseWindow, {WindowType::VendorMachine}); }
  static int& Gauge() { return Game().progress.currentOhPoint_VendorMachines; }
  static std::string SpriteAt(std::string_view path) { return At(path).Get<Image>()->sprite->name; }

  void StartFullDraw() {
    Game().baseInfo.MHTicket = 100;
    Gauge() = 30;
    OpenMachine();
    Pass(0.5f);
    Tap("DrawBtn");
    Pass(1);
    // A gauge down from 30 to 0 shows that the draw has begun. A failed ASSERT leaves only this
    // helper, so the calling test would still run on.
    ASSERT_EQ(Gauge(), 0);
  }

  // The toys are counted before the event goes out, so the pop-out has to tell a new toy from a
  // repeat with this one already included.
  void Reveal(const std::vector<int>& toys, Action finishFlyingAct = nullptr) {
    for (const int toy : toys) Game().ChangeMHNumber(toy, 1);
    // One toy takes the single pop-out; a list of any other length takes the triple one.
    OnSendEvent(toys.size() == 1 ? EventCode::ShowOpenBoxPopOut : EventCode::ShowOpenBoxPopOut_Tripple,
                {toys, finishFlyingAct});
    Pass(0.6f);
    Swipe({0, -600}, {0, 200}, 0.1f);
    Pass(4);
  }
};

TEST_F(VendingWindowTest, QuittingDuringADrawCompletesIt) {
  StartFullDraw();
  Quit();
  Enter();
  ASSERT_EQ(Game().baseInfo.lootedMH.size(), 1u);
  // The size check above has to stop the test first, because begin() of an empty map must not be
  // dereferenced.
  EXPECT_GE(DBase::AllMHs()[Game().baseInfo.lootedMH.begin()->first].quality, 3);
  EXPECT_EQ(Game().baseInfo.MHTicket, 0);
  EXPECT_EQ(Game().Heart(), 1);
  EXPECT_EQ(Gauge(), 0);
}

// The count picks the preset series and feeds the draw tasks, so it comes back with the rest.
TEST_F(VendingWindowTest, BeingKilledDuringADrawKeepsTheGaugeTheTicketsAndTheCount) {
  const int draws = Game().recNums.totalDrawedTimes;
  StartFullDraw();
  ASSERT_EQ(Game().recNums.totalDrawedTimes, draws + 1);
  // Saving without Quit stands for a process that dies in mid-draw. The running state already has
  // the gauge at 0 and the count one up, yet the reloaded one must show the values from before the
  // draw.
  SaveLoadManager::SaveData();
  Enter();
  EXPECT_EQ(Game().baseInfo.MHTicket, 100);
  EXPECT_EQ(Gauge(), 30);
  EXPECT_EQ(Game().recNums.totalDrawedTimes, draws);
  EXPECT_TRUE(Game().baseInfo.lootedMH.empty());
}

TEST_F(VendingWindowTest, ReopeningDuringADrawDeliversItOnce) {
  StartFullDraw();
  OpenMachine();
  Pass(5);
  EXPECT_TRUE(Shown("UIOpenBox_PopOut/OpenHint"));
  EXPECT_EQ(Game().Heart(), 1);
}

TEST_F(VendingWindowTest, TheLastSeriesIsAnnouncedThoughTheBarGoes) {
  Game().progress.lockedMHSeries = {4};
  const int needed = DBase::allSeriesUnlockConditions()[4].number;
  Game().baseInfo.heart = needed - 1;
  OpenMachine();
  // The cast keeps the division in floats; between whole numbers it would give 0.
  EXPECT_FLOAT_EQ(At("HeartProgress/Fill").Get<Image>()->fillAmount, static_cast<float>(needed - 1) / needed);
  // This heart reaches the number needed. Series 4 was the only one locked, so the bar goes, but
  // the pop-out must still show its box.
  Game().ChangeHeart(1);
  At("Machine").Get<SingleVendingMachine>()->UpdateUnlockSeries(true);
  Pass(0.5f);
  EXPECT_FALSE(Shown("HeartProgress"));
  EXPECT_EQ(SpriteAt("ModeImg"), "UI/question");
  EXPECT_EQ(SpriteAt("UIShowUnlockBox_PopOut/Centre/BoxImg"), "MHBoxes/窗台花园");
}

TEST_F(VendingWindowTest, OnlyANewToyWithAHouseOffersItsRoom) {
  const auto offersRoom = [&](int toy, const std::string& stamp) {
    Reveal({toy});
    EXPECT_EQ(SpriteAt("GotImg"), "Icons/" + stamp);
    // Read before the tap below closes the pop-out and takes the button with it.
    const bool offered = Shown("EnterRoomBtn");
    Tap("UIOpenBox_PopOut/CloseBtn");
    return offered;
  };
  EXPECT_FALSE(offersRoom(101, "新款式"));
  Game().BuildHouse(1);
  EXPECT_TRUE(offersRoom(102, "新款式"));
  // The call above already added toy 102, so this one is a repeat.
  EXPECT_FALSE(offersRoom(102, "已拥有"));
  GameConfig().isTutorial = true;
  Game().progress.finishTutorials.clear();
  EXPECT_FALSE(offersRoom(103, "新款式"));
}

TEST_F(VendingWindowTest, EnteringTheRoomClosesTheMachineAndCountsTheHeartAtOnce) {
  Game().BuildHouse(1);
  OpenMachine();
  int arrivals = 0;
  Reveal({101}, [&] { ++arrivals; });
  Tap("EnterRoomBtn");
  // The arrival counts at the tap itself, and the three seconds that follow must not add a second
  // one.
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(Shown("UIRoomDeco"));
  EXPECT_FALSE(Shown("UIVendorMachine"));
  Pass(3);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(VendingWindowTest, ThreeHeartsReportOneArrival) {
  int arrivals = 0;
  Reveal({101, 208, 303}, [&] { ++arrivals; });
  Tap("UIOpenBox_Tripple_PopOut/CloseBtn");
  EXPECT_EQ(arrivals, 0);
  Pass(3);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(VendingWindowTest, EverySeriesHasABoxToOpen) {
  for (const int series : DBase::allMHStories().Keys()) {
    OnSendEvent(EventCode::ShowOpenBoxPopOut, {{DBase::AllMHs_Series()[series].front()->id}});
    for (const char* part : {"Carton/BoxImg", "Cover/Lid"})
      EXPECT_TRUE(At(part).Get<Image>()->sprite) << series;
  }
}

TEST_F(VendingWindowTest, TheModePanelKeepsOneChoice) {
  OpenMachine();
  auto& panel = *At("UIVendorMachine").GetInChildren<UIVendorMachine_SelectModeWindow>(Search::HiddenToo);
  // Joins the name of each row that is switched on, so two choices at once would read "Pack0Pack1"
  // and fail.
  const auto chosen = [&] {
    std::string names;
    for (const std::string row : {"Normal", "Pack0", "Pack1", "Pack2"}) {
      if (SpriteAt(row + "/Toggle") == "UI/toggle_on") names += row;
    }
    return names;
  };
  panel.limitedPacks[1].UpdatePanel(5);
  panel.ShowPanel(5);
  EXPECT_EQ(chosen(), "Pack1");
  panel.limitedPacks[2].OnClickToggle();
  EXPECT_EQ(chosen(), "Pack2");
  // No pack was given series 9, so the choice falls to the normal row.
  panel.ShowPanel(9);
  EXPECT_EQ(chosen(), "Normal");
  // Its time of refreshing is long past, so every second falls back on the first limited series.
  Pass(1.1f);
  EXPECT_EQ(chosen(), "Pack0");
}

}  // namespace
}  // namespace orv
