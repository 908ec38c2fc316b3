// Advertisement rewards, time away, and the visitors' random events.

#include "core/const/deadlines.h"
#include "core/persistence/player_prefs_manager.h"
#include "engine/scene/scene.h"
#include "state/rules/production.h"
#include "state/services/ad_base.h"
#include "state/services/at_ad_manager.h"
#include "tests/state/rules_fixture.h"

namespace orv {
namespace {

using namespace FunctionScript;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Activities = RulesTest;

// An advertising layer whose video ends when the test says so.
struct HeldVideo : AdBase {
  using AdBase::finishAct_Reward;
};

// The click is reported as soon as a video is asked for, but the view and the reward wait for
// finishAct_Reward.
TEST_F(Activities, AnAdvertisementCountsOnlyOnceItHasPaid) {
  GameConfig().isADActive = true;
  auto& video = manager.GetNode().Add<HeldVideo>();
  video.Init();
  const AnalyticsProps source = {{"reason", "潮玩达人"}};
  std::vector<int> countedAtReward;
  // Storing adTimes from inside the reward shows the order: a first entry of 1 means the view was
  // counted before the reward ran.
  const auto reward = [&] { countedAtReward.push_back(game.recNums.adTimes); };

  manager.WatchAD(reward, source);  // Closed early.
  EXPECT_THAT(reports->sent, ElementsAre(Pair("click_button", source)));
  EXPECT_EQ(game.recNums.adTimes + game.dailyNums.watchAdTimesToday, 0);
  EXPECT_THAT(reports->added, IsEmpty());

  manager.WatchAD(reward, source);
  video.finishAct_Reward();
  // A view without a reward must still count, so adTimes stands at 2 here and the gift below finds
  // it at 3.
  manager.WatchAD(nullptr, source);
  video.finishAct_Reward();
  EXPECT_THAT(countedAtReward, ElementsAre(1));
  EXPECT_EQ(game.dailyNums.watchAdTimesToday, 2);
  const AnalyticsProps oneMore = {{"total_ad_amount", 1}};
  EXPECT_THAT(reports->added, ElementsAre(oneMore, oneMore));

  // Without advertisements the reward is a gift, and no view is reported.
  GameConfig().isADActive = false;
  manager.WatchAD(reward, source);
  EXPECT_THAT(countedAtReward, ElementsAre(1, 3));
  EXPECT_EQ(reports->added.size(), 2u);
}

TEST_F(Activities, ThePauseBetweenVideoRequestsEnds) {
  ATADManager::isCanRequest() = false;
  // The deadline is due at the present moment, so Skip(0) sets it off without moving the clock.
  manager.SetDeadLine(Const::TEvent_RequestADCD, GetCurrentTime());
  Skip(0);
  EXPECT_TRUE(ATADManager::isCanRequest());
}

TEST_F(Activities, TimeAwayIsInWholeUnitsOfTheGamesClock) {
  const auto away = [] {
    return std::array{GetOfflineTimeToInt(TimeType::Hour), GetOfflineTimeToInt(TimeType::Minute),
                      GetOfflineTimeToInt(TimeType::Second)};
  };
  PlayerPrefsManager::SetLastTime(GetCurrentTime());
  // This is 10794.5 seconds away: 2.99 hours, 179.9 minutes, each cut to a whole number.
  utcNow = utcNow.AddSeconds(3 * 3600 - 5.5);
  EXPECT_THAT(away(), ElementsAre(2, 179, 10794));
  // Four hours less leaves -3605.5 seconds. Fractions are cut towards zero, giving -1, -60 and
  // -3605 instead of the next lower numbers.
  game.SetOffsetTime(TimeSpan::FromHours(-4));
  EXPECT_THAT(away(), ElementsAre(-1, -60, -3605));
}

TEST_F(Activities, ThePiggyBankSavesWholePeriodsOfTimeAwayUpToItsLimits) {
  int& updates = Heard(EventCode::UpdatePiggyBank);
  PiggyBankStrut locked;
  locked.OffLineReward(1000);
  EXPECT_EQ(locked.storeMoney + updates, 0);

  // Seven coins every 12.5 seconds. The limit of 100 also caps one absence at 100 / 12.5 periods.
  const std::array<int, 3> cases[] = {
      {0, 12, 0}, {0, 37, 14}, {0, 100000, 56}, {90, 25, 100}, {20, -500, 20}};
  // 37 seconds hold two whole periods, so 14 coins. 100000 seconds are cut to 100 / 12.5 = 8
  // periods, so 56. From 90, two periods would make 104, which stops at 100. Negative time takes
  // nothing out.
  for (const auto& [before, seconds, after] : cases) {
    PiggyBankStrut bank{.isUnlock = true, .storeMoney = before};
    bank.OffLineReward(seconds);
    EXPECT_EQ(bank.storeMoney, after) << seconds;
  }
  // Each of the five calls raises the event, even where the balance stays the same, while the
  // locked bank above raised none.
  EXPECT_EQ(updates, 5);
}

TEST_F(Activities, ARandomEventIsQueuedOnceAndOpensOnlyWhileQueued) {
  auto& opened = Heard(EventCode::OpenBaseWindow);
  game.AddOrDeleteAnEvent(1);
  game.AddOrDeleteAnEvent(1);
  EXPECT_THAT(progress.currentRandomEvents, ElementsAre(1));
  // The first start finds event 1 queued and opens its window. The second comes after the removal
  // and must open nothing.
  manager.StartRandomEvent([] {});
  game.AddOrDeleteAnEvent(1, /*isAdd=*/false);
  manager.StartRandomEvent([] {});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].para1, 1);
  EXPECT_TRUE(opened[0].closeAct);
  EXPECT_EQ(game.recNums.ohManEventTimes, 1);
}

}  // namespace
}  // namespace orv
