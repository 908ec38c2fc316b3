/*
 * Exercises the game's economy through the shared RulesTest fixture, for which Economy is just an
 * alias. The tests change balances, toys, buildings or settings, then read the outcome from the
 * held state, the progress state, the screen's recorded calls and marks, the log, or the events
 * collected by Heard. Starting values come from the fixture, so expected numbers build on them:
 * the purse opens with 30 coins. Steps inside a test accumulate, which makes their order part of
 * the expectation.
 */
#include <climits>

#include "state/rules/items.h"
#include "state/rules/production.h"
#include "state/rules/rating.h"
#include "state/save_load_manager.h"
#include "tests/state/rules_fixture.h"

namespace orv {
namespace {

using namespace FunctionScript;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Economy = RulesTest;

TEST_F(Economy, CoinsStopAtBothEndsAndReportWhatHappened) {
  // With 30 coins in the purse a charge of 50 stops at 0. The report still carries the requested
  // 50, and the before and after values show what really left.
  game.ChangeMoney(-50, "商人");
  EXPECT_EQ(game.Money(), 0);
  const AnalyticsProps spent = {
      {"amount", 50}, {"reason", "商人"}, {"change_before", 30}, {"change_after", 0}};
  EXPECT_THAT(reports->sent, ElementsAre(Pair("gold_consume", spent)));
  // Spending must not touch the lifetime tally, which counts gains.
  EXPECT_EQ(game.recNums.collectedCoins, 0);

  // The second gain would overflow an int, so both the balance and the tally have to saturate at
  // INT_MAX instead of wrapping.
  game.ChangeMoney(INT_MAX - 1, "");
  game.ChangeMoney(INT_MAX, Vec2(1, 1), "");
  EXPECT_EQ(game.Money(), INT_MAX);
  EXPECT_EQ(game.recNums.collectedCoins, INT_MAX);
  // INT_MIN has no positive counterpart in an int, so code that negates the amount would overflow
  // here.
  game.ChangeMoney(INT_MIN, "");
  game.ChangeWrench(-3);
  EXPECT_EQ(game.Money(), 0);
  // Wrenches have no floor at zero, unlike coins: the debt of 3 is kept.
  EXPECT_EQ(held.wrench, -3);
}

TEST_F(Economy, FlyingCoinsAreStoredAtOnceButCountedOnArrival) {
  auto& flights = Heard(EventCode::ShowCollectReward1PopOut);
  auto& counter = Heard(EventCode::UpdateMoney_UI);
  manager.moneyTopIcon = {5, 9};
  game.ChangeMoney(2, Vec2(1, 2), "");
  game.ChangeMoney(50, Vec2(1, 2), "", /*isOnlyOne=*/true);
  // 30 + 2 + 50: the balance is complete before any coin has landed.
  EXPECT_EQ(game.Money(), 82);
  ASSERT_EQ(flights.size(), 2u);
  EXPECT_EQ(flights[0].number, 2);
  // isOnlyOne sends a single icon, although 50 coins were gained.
  EXPECT_EQ(flights[1].number, 1);
  EXPECT_EQ(flights[0].endPt, Vec2(5, 9));
  // The counter hears nothing until a flight's finishAct runs, so dropping that callback would
  // leave the display behind the stored balance.
  EXPECT_THAT(counter, IsEmpty());
  flights[0].finishAct();
  EXPECT_THAT(counter, ElementsAre(true));
}

TEST_F(Economy, TicketsGainedAtTheVendingMachineReachTheCounterWithoutFlying) {
  auto& flights = Heard(EventCode::ShowCollectReward1PopOut);
  auto& counter = Heard(EventCode::UpdateMHTicket_UI);
  // The open window decides the route: at the vending machine the counter is told directly and no
  // red dot is lit, while with no window open the same kind of gain flies and lights the dot.
  screen.openWindow = WindowType::VendorMachine;
  game.ChangeMHTicket(100, Vec2(0, 0), "");
  EXPECT_THAT(flights, IsEmpty());
  EXPECT_EQ(counter.size(), 1u);
  EXPECT_FALSE(progress.HasRedDot(WindowType::VendorMachine));

  screen.openWindow = WindowType::Null;
  game.ChangeMHTicket(1, Vec2(0, 0), "");
  EXPECT_EQ(flights.size(), 1u);
  EXPECT_TRUE(progress.HasRedDot(WindowType::VendorMachine));
}

TEST_F(Economy, OneChangeOfHeartsUnlocksOneSeries) {
  // A single call releases at most one series even if the hearts would cover more. The later
  // change of 0 runs the check again and moves the front of the list from 5 to 6.
  game.ChangeHeart(6);
  EXPECT_EQ(progress.lockedMHSeries.front(), 5);
  game.ChangeHeart(0);
  EXPECT_EQ(progress.lockedMHSeries.front(), 6);
}

TEST_F(Economy, OnlyAToysFirstAndLastCopyAreNews) {
  int& news = Heard(EventCode::UpdateToyNums_UI);
  game.ChangeMHNumber(21, 1);
  game.ChangeMHNumber(21, 2);
  game.ChangeMHNumber(22, 1);
  // No copy of 11 is owned, so taking one away is neither news nor a negative count.
  game.ChangeMHNumber(11, -1);
  EXPECT_EQ(news, 2);
  // Counted by type, copies add up: three of 21 and one of 22 make 4 for type 2.
  EXPECT_THAT(game.lootedMHByType, ElementsAre(Pair(2, 4)));
  EXPECT_TRUE(progress.HasRedDot(WindowType::RoomDeco, 0));

  // Removing 9 of 3 copies takes just those 3: the entry disappears and the type's count drops
  // from 4 to 1, not below zero.
  game.ChangeMHNumber(21, -9);
  EXPECT_EQ(news, 3);
  EXPECT_THAT(held.lootedMH, ElementsAre(Pair(22, 1)));
  EXPECT_THAT(game.lootedMHByType, ElementsAre(Pair(2, 1)));
  // The record of toys ever owned keeps 21 after its last copy is gone.
  EXPECT_THAT(game.recNums.lootedMH, ElementsAre(21, 22));
}

TEST_F(Economy, WhatTheTablesLackIsLoggedAndNeverStored) {
  // Some requests below fail only because of this setup: house 1 has been built twice, so a third
  // build is refused, and the butler already stands at 2 when 1 is requested.
  game.BuildHouse(1);
  game.BuildHouse(1);
  game.ChangeOHMAn(OHManClass::Butler, 2);
  const Action requests[] = {
      [&] { game.ChangeMHNumber(999, 1); },
      [&] { game.ChangeBadgeNum(999, 1); },
      [&] { game.ChangeBodyPartNum(999, 1); },
      [&] {
        game.AddAssembledMH({1, 2, 3, 999, "缺腿"});
      },
      [&] { game.ChangeCollectionShards(999, 1); },
      [&] { ChangeItem(ItemType::Collection, 1, "", 999); },
      [&] { game.ChangeOHMAn(OHManClass::Butler, 1); },
      [&] { game.ChangeOHMAn(OHManClass::Merchant, 1); },
      [&] { game.GetFamousMan(999); },
      [&] { game.BuildDeco(1, 999); },
      [&] { game.UseDeco(2, 1); },
      [&] { game.BuildHouse(999); },
      [&] { game.BuildHouse(1); },
      [&] { game.PutMHInHouse(1, 0, 999); },
      [&] { game.PutMHInHouse(1, 5, 11); },
      [&] { game.PutMHInHouse(1, -1, 11); },
      [&] { game.PutMHInHouse(2, 0, 21); },
      [&] { held.SetHP(999, true); },
      [&] { held.SetHP(0, false); },
      [&] { game.GenerateABuyer(2); },
      [&] { game.AddOrDeleteAnEvent(999); },
  };
  // Comparing the whole state as JSON also catches a request that writes part of its change before
  // it gives up.
  const std::string before = SaveLoadManager::StateAsJson();
  for (const Action& request : requests) {
    // The pointer difference is the request's index, which names the failing entry in the output.
    SCOPED_TRACE(&request - requests);
    log.lines.clear();
    request();
    EXPECT_EQ(log.lines.size(), 1u);
    // Stops at the first difference, because all later requests are compared with the same
    // snapshot and would fail too.
    ASSERT_EQ(SaveLoadManager::StateAsJson(), before);
  }
}

TEST_F(Economy, HousesAndFacilitiesProduceWithHalvesRoundedToEven) {
  game.BuildHouse(1);
  game.BuildHouse(2);
  game.PutMHInHouse(1, 0, 11);  // 12.5
  game.PutMHInHouse(2, 4, 23);  // 13.5
  // Each house is rounded before the sum: 12.5 goes down to 12 and 13.5 up to 14, both to the even
  // neighbour.
  EXPECT_EQ(GetTotalRoomCoinProduct(), 12 + 14);
  game.BuildDeco(1, 1);  // 10.5 counts as 10, and the step to 13.2 as 2.
  game.BuildDeco(1, 2);
  EXPECT_EQ(game.TotalCoinProduct(), 26 + 12);

  game.PutMHInHouse(1, 1, 12);
  // The ratio is a bonus on top of the full amount, so 0.1 raises production instead of cutting it
  // to a tenth.
  game.modifier.coinProduct_House_Ratio = 0.1f;
  EXPECT_EQ(held.builtHouse[1].GetCoinProduct(), 17);
  game.modifier.trainTicket = 2;
  // The last 2 is the trainTicket modifier, added once to the sum.
  EXPECT_EQ(GetTotalRoomMhTicketProduct(), 5 + 4 + 2);
}

TEST_F(Economy, ScaledRewardsFollowTheirCurves) {
  // The samples fit three times the tickets per run up to 100, where 30 times the square root
  // gives the same 300 and takes over: 30 * 30 = 900 and 30 * 40 = 1200.
  for (const auto& [perRun, offer] : {std::pair{0, 0}, {50, 150}, {100, 300}, {900, 900}, {1600, 1200}}) {
    game.modifier.trainTicket = perRun;
    EXPECT_EQ(GetAPopOutADTicket(), offer);
  }
  EXPECT_EQ(GetPlayNum(), 1);
  held.currentStarLvl = 20;
  EXPECT_EQ(GetPlayNum(), 8);
}

TEST_F(Economy, TimeAwayEarnsAShareOfProductionUpToItsCap) {
  values.OfflineStart = 120;
  values.OfflineMax = 7200;
  values.offlineGoldRatio = 0.5f;
  values.goldCD = 10;
  EXPECT_EQ(GetOfflineCoins(3600), 0) << "an empty park earns nothing";
  game.BuildHouse(1);
  // The table below relies on this rate: at one coin per second and a ratio of 0.5, 3600 seconds
  // yield 1800 coins.
  ASSERT_FLOAT_EQ(GetRewardCoinPerSec(), 1);
  // Both limits are inclusive. 119 seconds earn nothing and 120 earn 60; beyond 7200 the yield
  // stays at 3600. A negative absence, as after a clock set back, counts as none.
  for (const auto& [away, coins] :
       {std::pair{-5, 0}, {119, 0}, {120, 60}, {3600, 1800}, {7200, 3600}, {90000, 3600}})
    EXPECT_EQ(GetOfflineCoins(away), coins) << away << " seconds away";
}

TEST_F(Economy, PlotMarksFollowLocksAndCoins) {
  manager.CheckSingleHouseMark(1);
  EXPECT_EQ(screen.houseMarks[1], PlotMark::Lock);
  // Owning the toy lifts the lock, but 30 coins are not enough for the Add mark, which appears at
  // 100. Neither change is followed by another call to CheckSingleHouseMark, so they must refresh
  // the mark themselves.
  game.ChangeMHNumber(11, 1);
  EXPECT_EQ(screen.houseMarks[1], PlotMark::None);
  game.ChangeMoney(70, "");
  EXPECT_EQ(screen.houseMarks[1], PlotMark::Add);
  EXPECT_EQ(screen.decoMarks[1], PlotMark::Lock);
  manager.UnlockDecoType(1);
  EXPECT_EQ(screen.decoMarks[1], PlotMark::None);
}

TEST_F(Economy, EveryKindOfItemReachesItsOwnStore) {
  using enum ItemType;
  for (const ItemType kind : {Coin, Heart, MH, Badge, MHTicket, Wrench}) {
    // Coins start at 30 and the other kinds at 0. Testing the exact amount and one more pins the
    // balance from both sides.
    const int owned = kind == Coin ? 32 : 2;
    ChangeItem(kind, 2, Vec2(0, 0), "", false, 11);
    EXPECT_TRUE(GetResourceEnough(kind, owned, 11)) << EnumName(kind);
    EXPECT_FALSE(GetResourceEnough(kind, owned + 1, 11)) << EnumName(kind);
  }
  // GetResourceEnough refuses these kinds even for 1 after a gain of 3, so their stores are read
  // directly below.
  for (const ItemType kind : {OhPoint, WheelTicket, BodyPart, CollectionShards, Star, MHLimitedTicket}) {
    ChangeItem(kind, 3, "", 1);
    EXPECT_FALSE(GetResourceEnough(kind, 1, 1)) << EnumName(kind);
  }
  // The fixture already holds one wheel ticket, hence 4. Stars stay at 0 because ChangeItem does
  // not add them.
  EXPECT_THAT((std::array{held.ohPoint, held.wheelTicket, held.lootedBodyPart[1],
                          held.collections[1].shardNumbers, held.currentStarLvl}),
              ElementsAre(3, 4, 3, 3, 0));
  // Logged once by the gain and once by the query.
  EXPECT_EQ(log.Count("内容应该已被删除MHLimitedTicket"), 2);

  ChangeItem(Collection, 5, "", 2);
  // A whole collection arrives at level 1 whatever the amount, and its shards stay untouched.
  EXPECT_EQ(held.collections[2].level, 1);
  EXPECT_EQ(held.collections[2].shardNumbers, 0);
}

TEST_F(Economy, ASoldToyLeavesOneSlotOfEachHouse) {
  for (const int house : {1, 2}) game.BuildHouse(house);
  for (const auto& [house, slot] : {std::pair{1, 1}, {1, 3}, {2, 0}}) game.PutMHInHouse(house, slot, 11);
  // Building and furnishing also call the screen; clearing leaves just the refreshes caused by the
  // removal.
  screen.calls.clear();
  TryRemoveToyFromHouse(11);
  // Slot 1 is emptied and slot 3 keeps its copy: the search stops at the first match in a house.
  EXPECT_THAT(held.builtHouse[1].shownMH, ElementsAre(0, 0, 0, 11, 0));
  EXPECT_THAT(screen.calls, ElementsAre("house 1", "house 2"));
}

TEST_F(Economy, TheRatingAddsUpRoomsToysBadgesAndRemarks) {
  for (const int toy : {11, 12, 13, 14, 21}) game.ChangeMHNumber(toy, 2);
  game.ChangeBadgeNum(11, 2);
  game.BuildHouse(1);
  game.PutMHInHouse(1, 0, 11);
  game.PutMHInHouse(1, 2, 12);
  game.BuildDeco(1, 1);
  game.GetFamousMan(1);

  CollectorRateStruct& rating = *progress.collectorRateStruct;
  rating.StartRate();
  EXPECT_EQ(rating.roomScore, 10 + 3 + 2);
  // The first entry is the sum of the others: 4 + 10 + 6 + 0 + 8 + 9 = 37. The badge and remark
  // lists are laid out the same way.
  EXPECT_THAT(rating.toyScore, ElementsAre(37, 4, 2 * 5, 6, 0, 8, 9));
  EXPECT_THAT(rating.badgeScore, ElementsAre(2, 0, 2));
  // The remark is drawn at random from -30 to -11, so it is read back and used in the sums instead
  // of being fixed.
  const int remark = rating.otherScore.rate[3];
  EXPECT_TRUE(remark >= -30 && remark < -10);
  EXPECT_THAT(rating.otherScore.rate, ElementsAre(21 + remark, 11, 10, remark, 0));
  EXPECT_EQ(rating.totalScore, 15 + 37 + 2 + 21 + remark);

  // Twelve calls overshoot on purpose: the level stops at 9. Rating again leaves the room score at
  // 15 although house 2 now stands.
  for (int attempt = 0; attempt < 12; ++attempt) rating.LevelUp();
  game.BuildHouse(2);
  rating.StartRate();
  EXPECT_EQ(rating.level, 9);
  EXPECT_EQ(rating.roomScore, 15);
}

}  // namespace
}  // namespace orv
