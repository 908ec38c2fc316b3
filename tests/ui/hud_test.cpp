/*
 * Checks the main screen: the money counter, the icon targets, the top messages, the folding right
 * column, a gift button and the speed-up button. A test changes the state behind Game(), sends an
 * event or presses a button, then lets time run with Pass and reads the scene nodes. The lengths
 * of the passes matter, because several checks look at an animation half way.
 */
#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "state/rules/deadlines.h"
#include "state/rules/screen_buttons.h"
#include "tests/ui/ui_fixture.h"

namespace orv {
namespace {

using EventManager::OnSendEvent;
using HudTest = UITest;

TEST_F(HudTest, SpendingDuringACountUpLeavesTheTrueAmount) {
  Game().baseInfo.money = 9000;
  OnSendEvent(EventCode::UpdateMoney_UI, true);
  Pass(0.3f);
  // After 0.3 s the count-up is still short of 9000, so the second event has a running count to
  // replace.
  EXPECT_LT(std::stoi(TextAt("AncherCenter/Money/Text")), 9000);
  Game().baseInfo.money = 7;
  OnSendEvent(EventCode::UpdateMoney_UI, false);
  Pass(1.5f);
  EXPECT_EQ(TextAt("AncherCenter/Money/Text"), "7");
}

TEST_F(HudTest, FlyingIconsAimAtTheCountersAtRest) {
  EXPECT_LT(Distance(Manager().moneyTopIcon, At("Money/Icon").WorldPosition()), 1);
  EXPECT_LT(Distance(Manager().vendorMachingIcon, At("BlindBoxBtn").WorldPosition()), 1);
}

TEST_F(HudTest, TopMessagesTakeTurns) {
  for (const char* message : {"一", "二", "三"}) OnSendEvent(EventCode::TopHintMsg_UI, message);
  for (const char* message : {"一", "二", "三"}) {
    EXPECT_EQ(TextAt("TopHint"), message);
    Pass(3.2f);
  }
  EXPECT_FALSE(Shown("TopHint"));
}

TEST_F(HudTest, TheFoldedColumnShowsNewsAndAnUnlockOpensItEvenMidFold) {
  constexpr char kArrow[] = "UIRightPanel/BG/ExpandBtn";
  constexpr char kDot[] = "UIRightPanel/BG/ExpandBtn/RedDot/Lit";
  Game().progress.UnlockWindow(WindowType::UISell);
  Game().progress.redDotsProgress.clear();
  Tap(kArrow);
  Pass(1);
  EXPECT_EQ(At("UIRightPanel/BG").size.y, 180);
  Game().progress.ChangeRedDotHint(WindowType::Gallery);
  EXPECT_FALSE(Shown(kDot));
  Game().progress.ChangeRedDotHint(WindowType::UISell);
  EXPECT_TRUE(Shown(kDot));
  Tap(kArrow);
  Pass(1);
  EXPECT_FALSE(Shown(kDot));

  Tap(kArrow);
  // No time passes after the tap, so the unlock meets a fold that has just begun; the height must
  // end at the open 540, not the folded 180.
  Game().progress.UnlockWindow(WindowType::Collections);
  Pass(1);
  EXPECT_EQ(At("UIRightPanel/BG").size.y, 540);
}

TEST_F(HudTest, AGiftIsPaidOnceAndComesBackInTwelveHours) {
  const int before = Game().baseInfo.wrench;
  ShowScreenButton(OnScreenDynamicBtn::Zadric);
  // The repeated request must not leave a second entry: one tap pays once and empties
  // onScreenBtns.
  ShowScreenButton(OnScreenDynamicBtn::Zadric);
  Pass(0.5f);
  Tap("ZadricBtn");
  EXPECT_EQ(Game().baseInfo.wrench, before + TruncToInt(DBase::allFamous()[8].para[1]));
  EXPECT_FALSE(Shown("ZadricBtn"));
  EXPECT_TRUE(Game().progress.onScreenBtns.empty());
  EXPECT_NEAR(Deadline::TimeLeft(Const::TEvent_ZadricCount)->TotalMinutes(), 720, 1);
}

TEST_F(HudTest, TheSpeedUpNeedsHalfASecondAndEndsOnAPause) {
  TheInput().Press(0, TheScreen().ToPixels(At("SpdUpBtn").WorldPosition()));
  Pass(0.4f);
  EXPECT_EQ(Time().scale, 1);
  Pass(2.1f);
  EXPECT_EQ(Time().scale, 3);
  const auto& tuning = DBase::SValue();
  // The press lasts 2.5 s, and the energy changes only in the last 2, starting from 1. Recovery
  // counts at the tripled time scale, the drain does not.
  EXPECT_NEAR(Game().progress.SpdUpBtnEnergy,
              1 + 2 * (3 * tuning.spdUpBtnRecoverPerSec - tuning.spdUpBtnReducePerSec), 0.003f);
  TheInput().CancelPointers();
  Pass(kFrame);
  EXPECT_EQ(Time().scale, 1);
}

}  // namespace

}  // namespace orv
