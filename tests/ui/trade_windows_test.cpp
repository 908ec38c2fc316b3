/*
 * Tests the windows where things are bought and sold: the dealer's toy for a video, the selling
 * stands, the capsule machines with their contents pop-up, and a vending row. Open unlocks a
 * window and then opens it, half a second each time. Pass lets the running game go on, while Away
 * plays an absence, which is how bids run out and midnight comes.
 */
#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "engine/scene/sprite_renderer.h"
#include "state/features/dealer.h"
#include "state/rules/deadlines.h"
#include "tests/ui/ui_fixture.h"
#include "ui/activity/merchant/trade_row.h"

namespace orv {
namespace {

class TradeWindowsTest : public UITest {
 protected:
  void Open(WindowType type) {
    Game().progress.UnlockWindow(type);
    EventManager::OnSendEvent(EventCode::OpenBaseWindow, {type});
    Pass(0.5f);
  }
};

TEST_F(TradeWindowsTest, DealerWhoLeavesDuringTheVideoStillGivesTheToy) {
  Game().progress.UnlockWindow(WindowType::FashionMan);
  // The two openings below use up one of these two seconds, so the dealer is still there for the
  // tap and leaves during the 3 s after it.
  Deadline::ArmIn(Const::TEvent_RefreshFashionMan, TimeSpan::FromSeconds(2));
  // Gives the stack a window behind the dealer's, so that closing his twice would show in its
  // size.
  Open(WindowType::Merchant);
  Open(WindowType::FashionMan);
  Service<HouseAds>().outcome = AdOutcome::Play;
  Tap("UIFashionMan/BG/Buttons/AdBtn");
  Pass(3);
  EXPECT_FALSE(Shown("UIFashionMan"));
  EXPECT_TRUE(Game().baseInfo.lootedMH.empty());

  Pass(30);
  Service<HouseAds>().Close();
  Pass(1);
  EXPECT_EQ(Game().baseInfo.lootedMH.size(), 1u);
  EXPECT_TRUE(Dealer::IsBoxForSale()) << "the next offer is untouched";
  EXPECT_EQ(Manager().openedWindow.size(), 1u) << "a second close would unstack the window behind";
}

TEST_F(TradeWindowsTest, AssembledToyIsListedByItsPositionAndComesBackLast) {
  // A reference into the game state, so the checks below see toys leave the list and return.
  auto& toys = Game().baseInfo.currentAssembledMhs;
  toys = {{1, 6, 13, 18, "甲"}, {2, 7, 14, 19, "乙"}, {3, 8, 15, 20, "丙"}};
  Open(WindowType::UISell);
  Tap("SellerPack2/AddToyBtn");
  Pass(0.5f);
  Tap("DiyTab");
  // The index counts places in the list from 0, so 1 picks the second toy.
  Tap("SingleAssembleMH_ShowCase1");
  EXPECT_EQ(TextAt("SellerPack2/Stand/Name"), "乙");
  EXPECT_EQ(toys.size(), 2u);

  // One second past the bidding time, which the table gives in hours. The unsold toy is appended,
  // so it now stands behind the two that stayed.
  Away(DBase::SValue().sellBidLasting * 3600 + 1);
  Pass(1);
  EXPECT_FALSE(Shown("SellerPack2/Stand"));
  EXPECT_EQ(toys.back().mhName, "乙");
}

TEST_F(TradeWindowsTest, MidnightWakesAnEmptyMachineInTheOpenWindow) {
  Game().progress.gachaProgress[0].remainedTimes = 0;
  Open(WindowType::UIGacha);
  EXPECT_FALSE(Shown("Frame1/Machine/Works"));
  // A full day crosses midnight whatever the hour at which the test runs.
  Away(24 * 3600);
  Pass(1);
  EXPECT_TRUE(Shown("Frame1/Machine/Works"));
}

TEST_F(TradeWindowsTest, CapsuleContentsShowOnlyTheirEntriesAndRunTheActionOnClosing) {
  const Sprite* coin = RequireSprite("Icons/金币");
  int closings = 0;
  EventManager::OnSendEvent(EventCode::ShowGachaContentPopOut,
                            {{{coin, 5}, {coin, 2}}, {false, true}, "扭蛋", [&] { ++closings; }});
  Pass(0.5f);
  EXPECT_FALSE(Shown("Slots/Slot0/ShardMark"));
  // The two lists go by position: the second flag marks the second entry as a shard.
  EXPECT_TRUE(Shown("Slots/Slot1/ShardMark"));
  Tap("UIGachaContent_PopOut/BG/CloseBtn");
  EXPECT_EQ(closings, 1);

  EventManager::OnSendEvent(EventCode::ShowGachaContentPopOut, {{{coin, 7}}, {false}});
  EXPECT_EQ(TextAt("Slots/Slot0/NumLab"), "7");
  // The shorter list must hide the slot that the first showing used.
  EXPECT_FALSE(Shown("Slots/Slot1"));
}

TEST_F(TradeWindowsTest, VendingRowGrantsAtOnceWhileThePriceLasts) {
  Game().baseInfo.money = 250;
  auto& row = At("UITopPanel").AddChild("Row").Add<UIVendorMachine_SingleTradeP>();
  row.SetTrade({.type = ItemType::Coin, .number = 100, .merchantID = 1},
               {.type = ItemType::Wrench, .number = 2}, 0);
  // The price of 100 fits twice into 250, leaving 150 and then 50. The third tap changes nothing
  // and brings up the warning, so two purchases make 4 wrenches.
  for (int tap = 0; tap < 3; ++tap) row.OnClickPurchase();
  EXPECT_EQ(Game().baseInfo.wrench, 4);
  EXPECT_EQ(TextAt("Row/Details/Held"), "×50");
  EXPECT_TRUE(Shown("UIWarningContent_PopOut"));
}

}  // namespace
}  // namespace orv
