/*
 * Tests what happens when the game's deadlines fall due. Fire sets a deadline for the present
 * moment and lets the manager run it; the tests then look at the progress, the events raised, the
 * calls to the screen and the deadline armed next. That last part matters most, since a recurring
 * feature stops for good if its handler does not arm a successor. Longer tests move the clock with
 * Skip to cover missed periods, daily resets, speed-ups and changed clocks. Loading an old save is
 * checked as well, because it has to restore the deadlines.
 */
#include <set>

#include "core/const/deadlines.h"
#include "state/features/timed_buildings.h"
#include "state/rules/deadlines.h"
#include "state/saved_data.h"
#include "tests/state/rules_fixture.h"

namespace orv {
namespace {

using namespace Const;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class Handlers : public RulesTest {
 protected:
  // Sets the key to the current time, so Skip(0) runs its handler without time passing. para1
  // carries the slot or ID that some handlers need.
  void Fire(std::string_view key, int para1 = 0) {
    manager.SetDeadLine(key, FunctionScript::GetCurrentTime(), para1);
    Skip(0);
  }
};

TEST(DeadlineTable, ANewKeyTakesThePlaceOfTheKeyRemovedLast) {
  DeadlineTable table;
  for (const char* key : {"a", "b", "c", "d"}) table[key];
  table.erase("a");
  table.erase("c");
  // The place freed last is filled first: x takes that of c and y that of a. b is still there and
  // keeps its place, and z goes to the end, which gives y, b, x, d, z.
  for (const char* key : {"x", "b", "y", "z"}) table[key];
  std::string order;
  for (const auto& [key, deadline] : table) order += key;
  EXPECT_EQ(order, "ybxdz");
}

TEST_F(Handlers, RecurringDeadlinesArmTheirNextWithTheBonuses) {
  // Eighths and halves are exact in binary, so the waits below can be compared without a
  // tolerance.
  game.modifier.coinPerMinTime_Ratio = -0.125f;
  game.modifier.fashionManRefreshCD_Ratio = -0.5f;
  game.modifier.travelDesRefreshCDRatio = -0.125f;
  const std::tuple<const char*, const char*, double> chains[] = {
      {TEvent_ProductGold, TEvent_ProductGold, 52.5},
      {TEvent_PiggyBank, TEvent_PiggyBank, 12.5},
      {TEvent_DayNightChange, TEvent_DayNightChange, 300},
      {TEvent_ActiveRate, TEvent_DeactiveRate, 600},
      {TEvent_DeactiveRate, TEvent_ActiveRate, 2400},
      {TEvent_ActiveMechant, TEvent_ActiveMechant, 1800},
      {TEvent_RefreshFashionMan, TEvent_RefreshFashionMan, 1500},
      {TEvent_TravelRefresh, TEvent_TravelRefresh, 438},
      {TEvent_BalloonComing, TEvent_BalloonComing, 45},
  };
  // The coin period of 60 seconds less an eighth is 52.5 and keeps its fraction. The two rate
  // deadlines arm each other, so they take turns.
  for (const auto& [fired, next, seconds] : chains) {
    Fire(fired);
    EXPECT_EQ(SecondsTo(next), seconds) << fired;
  }
  EXPECT_EQ(game.Money(), 30);
  EXPECT_EQ(progress.piggyBank->storeMoney, 7);
  // Of the nine handlers only the day change and the balloon call the screen, once each.
  EXPECT_THAT(screen.calls, ElementsAre("light", "balloon"));
}

TEST_F(Handlers, OneOffDeadlinesShowTheirButtonOrFinishTheirBuilding) {
  auto& buttons = Heard(EventCode::OnScreenDynamicBtn);
  using enum OnScreenDynamicBtn;
  for (const auto& [title, button] : {std::pair<const char*, OnScreenDynamicBtn>{TEvent_ADEvent, ADReward},
                                      {TEvent_TorvishCount, Torvish},
                                      {TEvent_ZadricCount, Zadric}}) {
    Fire(title);
    EXPECT_EQ(buttons.back().btnType, button);
  }
  for (int building = 1; building <= 8; ++building) {
    Fire(Deadline::TimedBuildingKey(building));
    EXPECT_EQ(screen.calls.back(), "built " + std::to_string(building));
    EXPECT_TRUE(TimedBuildings::IsBuilt(building));
    // The famous house calls its first guest at once.
    if (building == 7) {
      // This has to be checked inside the loop: the call is due at once, so the Skip(0) for
      // building 8 uses it up.
      EXPECT_TRUE(Deadline::IsArmed(TEvent_FamousEvent));
    }
  }
  // The staff house opens hiring, and the store the merchant, who restocks on a deadline of his own.
  EXPECT_FALSE(progress.IsLocked(WindowType::OhManWindow));
  EXPECT_FALSE(progress.IsLocked(WindowType::Merchant));
  EXPECT_TRUE(Deadline::IsArmed(TEvent_ActiveMechant));
  // The merchant's restocking is one of the two left. The deadlines fired above are gone, as is
  // the call for the first guest.
  EXPECT_EQ(progress.impromptuEvents.size(), 2u);  // and the daily reset
}

TEST_F(Handlers, TakingsFlyFromTheGateUnlessAWindowIsOpen) {
  auto& hints = Heard(EventCode::AddMoneyHint_UI);
  auto& flights = Heard(EventCode::ShowCollectReward1PopOut);
  game.BuildHouse(1);
  Fire(TEvent_ProductGold);
  // With a window open the takings are still paid, but the second payment must not add a flight.
  screen.openWindow = WindowType::Gallery;
  Skip(kHour);  // Sixty periods missed pay once.
  EXPECT_EQ(game.Money(), 50);
  EXPECT_THAT(hints, ElementsAre(10));
  EXPECT_EQ(flights.size(), 1u);
}

TEST_F(Handlers, ATripFinishesOnlyTheSlotThatSetOut) {
  using enum TravelProgress::TravelStat;
  // Three slots share destination 2, so the ID alone does not tell which trip is over. Only the
  // one in progress may become Finished.
  game.SetTravelProgress({{2, NotStarted}, {2, InProgress}, {2, Claimed}, {3, InProgress}});
  Fire(Deadline::TravelKey(2), 2);
  std::vector<TravelProgress::TravelStat> states;
  for (const TravelProgress& slot : progress.travelProgress) states.push_back(slot.travelStat);
  EXPECT_THAT(states, ElementsAre(NotStarted, Finished, Claimed, InProgress));
}

TEST_F(Handlers, AConsignedToyGathersThreeBuyersAndThenComesHome) {
  progress.mhSellingBids = {BidStruct{.mhID = 11}, BidStruct{.assembledMH = AssembledMH{1, 2, 3, 4, "拼拼"}}};
  Fire(Deadline::BuyerKey(0));
  // Five more waits follow the first buyer, enough to go past the limit of three. Slot 1 gets
  // nobody because its own deadline has not fired.
  for (int wait = 0; wait < 5; ++wait) Skip(120);
  EXPECT_EQ(progress.mhSellingBids[0]->buyers.size(), 3u);
  EXPECT_THAT(progress.mhSellingBids[1]->buyers, IsEmpty());

  // Each slot is taken off sale twice. The second time it is empty, and the toy must not be handed
  // back again.
  for (const int slot : {0, 1, 0, 1}) Fire(Deadline::UnlistKey(slot));
  EXPECT_EQ(held.lootedMH[11], 1);
  EXPECT_EQ(held.currentAssembledMhs.size(), 1u);
  // A buyer who comes to an empty slot must not arm the next one, or the chain would run on with
  // nothing for sale.
  Fire(Deadline::BuyerKey(1));
  EXPECT_FALSE(Deadline::IsArmed(Deadline::BuyerKey(1)));
}

TEST_F(Handlers, FamousVisitsRespectTheDailyLimitAndSurviveAQuit) {
  auto& buttons = Heard(EventCode::OnScreenDynamicBtn);
  // Tries to resume the visits and tells whether a deadline is armed afterwards.
  const auto resumes = [] {
    Deadline::ResumeFamousVisits();
    return Deadline::IsArmed(TEvent_FamousEvent);
  };
  // The famous house is not built yet, so there is nothing to resume.
  EXPECT_FALSE(resumes());
  progress.timedBuildingProgress[7].buildingStat = TimedBuidingState::Built;
  Fire(TEvent_FamousEvent);
  // A button still on the screen holds the visits back, as the player can still tap it. Once the
  // list is empty nothing else would bring the next visit, so resuming has to arm it.
  progress.onScreenBtns = {OnScreenDynamicBtn::Train};
  EXPECT_FALSE(resumes());
  progress.onScreenBtns.clear();  // Tapped, and the game closed with the pop-out open.
  EXPECT_TRUE(resumes());

  Skip(1200);
  // The one button comes from the first visit, which used up the day's allowance. The later
  // deadline shows none but arms another 1200 seconds, so the visits can go on after the daily
  // reset.
  EXPECT_EQ(buttons.size(), 1u);
  EXPECT_EQ(SecondsTo(TEvent_FamousEvent), 1200);
  // With all eight visitors met the chain ends, and resuming must not start it again.
  held.lootedFamousOhMan = {1, 2, 3, 4, 5, 6, 7, 8};
  Skip(1200);
  EXPECT_FALSE(resumes());
}

TEST_F(Handlers, TheTrainRidesRestsAndIsReadyWhileRidesAreLeft) {
  auto& lights = Heard(EventCode::UpdateTrafficLight);
  manager.ChangeTrainStat(TrainStat::Coming);
  for (const TrainStat next : {TrainStat::OffBoard, TrainStat::Leaving, TrainStat::CD}) {
    // Takes the stored callback out before calling it, because the call may store the callback for
    // the next leg in the same place.
    std::exchange(screen.endOfTrainLeg, {})();
    EXPECT_EQ(progress.currentTrainStat, next);
  }
  // Stops a second short of the 180 seconds of rest, so that the next step pins the exact end.
  Skip(179);
  EXPECT_EQ(progress.currentTrainStat, TrainStat::CD);
  Skip(1);
  EXPECT_EQ(progress.currentTrainStat, TrainStat::ReadyToGo);
  // The day's ride is used up, so this refresh must not turn the light on. The single true comes
  // from the rest that ended above.
  game.dailyNums.trainCount = 1;
  Fire(TEvent_TicketRefresh);
  EXPECT_THAT(lights, ElementsAre(true));
}

TEST_F(Handlers, ANewDayRefillsTheAllowancesButNotTheContract) {
  DailyNums& today = game.dailyNums;
  // Sets each allowance to a value other than zero, so that the sum of 0 below proves that every
  // one was cleared.
  today.trainCount = today.travelTimes = today.famousVisitingTime = today.watchedADEventTimes = 1;
  today.isSigned = today.isContracted = true;
  int rewards = 0;
  manager.WatchAD([&] { ++rewards; }, {});
  EXPECT_THAT((std::array{rewards, today.watchAdTimesToday, game.recNums.adTimes}), ElementsAre(1, 1, 1));
  progress.gachaProgress[1].remainedTimes = 0;
  manager.SetDeadLine(Deadline::GachaKey(2), utcNow.AddHours(20), 2);

  Skip(20 * kDay);  // The reset removes a capsule deadline that is due in the same tick.
  EXPECT_EQ(today.trainCount + today.travelTimes + today.famousVisitingTime + today.watchedADEventTimes +
                today.watchAdTimesToday + today.isSigned,
            0);
  EXPECT_TRUE(today.isContracted);
  // The clock went from January 15 to February 4, so the next reset falls a second into February
  // 5.
  EXPECT_EQ(today.nextRefreshDate, "02/05/2030 00:00:01");
  EXPECT_EQ(progress.gachaProgress[1].remainedTimes, 4);
  // Twenty days away count as one more day logged, not as twenty.
  EXPECT_EQ(game.recNums.loggedDays, 2);
}

TEST_F(Handlers, AWeekOfSpeedUpsPausesAndClockChangesResetsEachDayOnce) {
  std::set<DateTime> daysSeen = {utcNow.Date()};
  const auto pass = [&](int seconds) {
    Skip(seconds);
    daysSeen.insert(utcNow.AddSeconds(-1).Date());  // The reset comes one second after midnight.
    // The set keeps each date once, so a midnight crossed again after the clock was set back must
    // not raise the count.
    ASSERT_EQ(game.recNums.loggedDays, std::ssize(daysSeen)) << utcNow.ToString();
    ASSERT_TRUE(Deadline::IsArmed(TEvent_DailyRefresh)) << utcNow.ToString();
  };
  const auto play = [&](int seconds, int speed) {
    manager.SetSpdUpRatio(speed);
    // A failed ASSERT only leaves the lambda it stands in, so the loop has to look for the failure
    // itself.
    for (int second = 0; second < seconds && !HasFatalFailure(); ++second) pass(1);
    manager.SetSpdUpRatio(1);
  };
  manager.InitProductTimer();
  for (int day = 0; day < 7; ++day) {
    const DateTime midnight = utcNow.Date().AddDays(1);
    pass(TruncToInt((midnight - utcNow).TotalSeconds()) - 600);
    // Ten minutes are left. At triple speed the reset would come due after about 200 of these 400
    // seconds, while it is still the old day.
    play(400, 3);  // Pulls the deadline well before midnight.
    if (day % 2 == 0) {
      // 200 seconds remain until midnight, so this crosses it by 100 with the game running.
      play(300, 1);
    } else {
      pass(2 * kHour);  // In the background over midnight.
    }
    if (day == 2 || day == 5) {
      // On day 2 this goes from 100 seconds past midnight back to about seven in the evening. The
      // six hours below cross the same midnight once more.
      pass(-5 * kHour);  // Set back into yesterday, and over the same midnight again.
      play(100, 3);
      pass(6 * kHour);
    }
  }
  // The first day and the seven midnights crossed make eight.
  EXPECT_EQ(game.recNums.loggedDays, 8);
}

TEST_F(Handlers, AnOldOrOddSaveLoadsIntoAWorkingGame) {
  SavedData saved;
  saved.baseInfo.lootedMH = {{11, 2}, {21, 1}, {12, 3}};
  // The date cannot be read although the flag says it was set. The load must survive it, and
  // TryResetNums must then write a proper one.
  saved.dailyNums = {.nextRefreshDate = "not a date", .hasBeenSetDate = true};
  for (const char* title : {TEvent_ADEvent, TEvent_PiggyBank}) {
    saved.progress.impromptuEvents[title] = FixTimeEvent(title, utcNow.AddSeconds(9.5));
  }
  game.LoadData(saved);
  // Toys 11 and 12 both count towards type 1, so 2 + 3 = 5.
  EXPECT_THAT(game.lootedMHByType, ElementsAre(std::pair(1, 5), std::pair(2, 1)));
  EXPECT_EQ(SecondsTo(TEvent_ADEvent), 9.5);
  // From the same 9.5 seconds, the piggy bank's deadline comes back with its half second cut off,
  // while the advertisement's keeps it.
  EXPECT_EQ(SecondsTo(TEvent_PiggyBank), 9);
  EXPECT_TRUE(progress.piggyBank && progress.collectorRateStruct);
  game.dailyNums.TryResetNums();
  EXPECT_EQ(game.dailyNums.nextRefreshDate, "01/16/2030 00:00:01");
}

}  // namespace
}  // namespace orv
