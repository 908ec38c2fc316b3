/*
 * Follows the player's progress: red dots, window and star unlocks, tasks, gallery rewards and
 * achievements. A test reports a change through the game or progress state and then checks what is
 * still locked or owed, and which events were sent. Much of it concerns repetition: unlocks and
 * finished tasks must count once however often they are reported, and a dot must go out when
 * nothing is owed.
 */
#include "core/const/deadlines.h"
#include "state/rules/gallery.h"
#include "state/rules/tasks.h"
#include "state/rules/unlocks.h"
#include "tests/state/rules_fixture.h"

namespace orv {
namespace {

using namespace FunctionScript;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Progression = RulesTest;

TEST_F(Progression, RedDotsKeepTheirSubIdsAndIgnoreLockedWindows) {
  auto& updates = Heard(EventCode::UpdateRedDot);
  // Sign-in is still locked and the gallery has no dot to remove, so neither call sends an update.
  progress.ChangeRedDotHint(WindowType::UISignIn);
  progress.ChangeRedDotHint(WindowType::Gallery, false);
  EXPECT_THAT(updates, IsEmpty());

  for (const int subId : {0, 2, 2}) progress.ChangeRedDotHint(WindowType::Gallery, true, subId);
  for (const int subId : {1, 2}) progress.ChangeRedDotHint(WindowType::Gallery, false, subId);
  EXPECT_EQ(updates.size(), 4u);
  EXPECT_THAT(progress.redDotsProgress[WindowType::Gallery], ElementsAre(0));
  progress.ChangeRedDotHint(WindowType::Gallery, false, 0);
  // Removing the last sub-id also erases the window's entry instead of leaving an empty set.
  EXPECT_THAT(progress.redDotsProgress, IsEmpty());
}

TEST_F(Progression, UnlockingAWindowStartsItsFeatureOnce) {
  auto& buttons = Heard(EventCode::OnScreenDynamicBtn);
  auto& unlocked = Heard(EventCode::UnlockWindowType);
  // Copied, because unlocking shrinks the original list. The second round repeats all the calls
  // and must add no event.
  const std::vector<WindowType> locked = progress.lockedWindows;
  for (int round = 0; round < 2; ++round) {
    for (const WindowType window : locked) progress.UnlockWindow(window);
  }
  EXPECT_EQ(unlocked, locked);
  EXPECT_TRUE(progress.fashionMan && progress.currentMerchant);
  EXPECT_EQ(SecondsTo(Const::TEvent_ActiveMechant), 30 * 60);
  EXPECT_EQ(SecondsTo(Const::TEvent_RefreshFashionMan), 50 * 60);
  EXPECT_EQ(SecondsTo(Const::TEvent_DeactiveRate), 10 * 60);
  EXPECT_EQ(buttons.size(), 2u);
  EXPECT_EQ(progress.redDotsProgress.size(), 5u);
  EXPECT_THAT(progress.lockedMerchantType, ElementsAre(5, 6));
}

TEST_F(Progression, AStarTotalThatJumpsFiresEveryThresholdItPassed) {
  // The first jump lands between thresholds and must not skip those it passed. After 24 only 34 is
  // still waiting.
  game.SetCurrentStarLvl(23);
  game.SetCurrentStarLvl(24);
  EXPECT_FALSE(progress.IsLocked(WindowType::UISell));
  EXPECT_FALSE(progress.IsLocked(WindowType::DIY));
  EXPECT_THAT(progress.remainedUnlocks[UnlockType::StarTotal], ElementsAre(34));
  EXPECT_THAT(progress.unlockedCollections, ElementsAre(3));
  EXPECT_THAT(screen.calls, ElementsAre("寄售开张"));
  // The first report carries 20 although the total was set to 23.
  EXPECT_EQ(reports->sent.front(), std::pair(std::string("star_rate"), AnalyticsProps{{"amount", 20}}));
}

TEST_F(Progression, TaskAndBuildingConditionsNeedTheirExactNumber) {
  auto& buttons = Heard(EventCode::OnScreenDynamicBtn);
  // A finished building with another number than the one the merchant waits for must not unlock
  // him.
  CheckUnlock(UnlockType::BuildingFinished, 8);
  EXPECT_TRUE(progress.IsLocked(WindowType::Merchant));

  progress.SetCurrentTask(0, 5);
  EXPECT_THAT(screen.calls, ElementsAre("section 1"));
  EXPECT_THAT(progress.lockedDecoTypes, IsEmpty());
  EXPECT_THAT(buttons, IsEmpty());

  progress.SetCurrentTask(1, 4);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0].para, 1);
  EXPECT_THAT(progress.remainedUnlocks[UnlockType::TaskInSlot], ElementsAre(40));

  // No unlock type has the number 7; this is logged and nothing else is expected.
  CheckUnlock(7, 1);
  EXPECT_EQ(log.Count("解锁条件里没有7"), 1);
}

TEST_F(Progression, ALockedWindowSaysWhatItWaitsFor) {
  auto& warnings = Heard(EventCode::ShowWarningContent);
  // True means the window stays shut. An open one returns false and gives no warning, so the three
  // messages belong to the locked windows: one for stars, one for a person to recruit and one
  // general.
  EXPECT_FALSE(CheckWindowLock(WindowType::Gallery));
  for (const WindowType window : {WindowType::DIY, WindowType::Travel, WindowType::UIGacha}) {
    EXPECT_TRUE(CheckWindowLock(window));
  }
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[0].dialogContent, "需要星级图片20解锁");
  EXPECT_EQ(warnings[1].dialogContent, "需要招募旅行家欧仔才能解锁");
  EXPECT_EQ(warnings[2].dialogContent, "该功能尚未解锁");
}

TEST_F(Progression, TasksCompleteAtTheFirstReportThatReachesTheirValue) {
  auto& updates = Heard(EventCode::UpdateTask_UI);
  TryFinishTask(TaskType::Draws, 0, 7);
  EXPECT_EQ(progress.taskProgress[1], 7);
  TryFinishTask(TaskType::Draws, 0, 12);
  // The task finished at 12, so 13 must neither complete it again nor restore its stored progress.
  TryFinishTask(TaskType::Draws, 0, 13);
  EXPECT_FALSE(progress.taskProgress.contains(1));

  // Outside the slots a facility counts, silently, and coins do not.
  game.BuildDeco(1, 1);
  game.ChangeMoney(500, "");
  EXPECT_THAT(progress.TaskReadyToClaimed, ElementsAre(1, 5));
  EXPECT_EQ(updates.size(), 1u);
  // The 500 coins gained earlier did nothing for task 4 while it was outside the slots; one coin
  // after it takes a slot completes it.
  progress.SetCurrentTask(0, 4, false);
  game.ChangeMoney(1, "");
  EXPECT_THAT(progress.TaskReadyToClaimed, ElementsAre(1, 5, 4));
}

TEST_F(Progression, TasksAreHandedOutByLevelAndOrder) {
  std::vector<int> handedOut;
  for (int slot = 0; slot < 3; ++slot) {
    // The old task has to be marked finished before the next is fetched, since finished tasks
    // decide what is handed out. The final 0 means that none is left.
    progress.finishedTask.push_back(progress.currentTask[slot]);
    progress.SetCurrentTask(slot, handedOut.emplace_back(FetchNewTask()), false);
  }
  EXPECT_THAT(handedOut, ElementsAre(5, 4, 0));
  EXPECT_THAT(progress.finishedTaskLvls, ElementsAre(1, 2));
}

TEST_F(Progression, TheGalleryDotShowsWhileATierIsOwed) {
  for (const int toy : {21, 22, 23}) game.ChangeMHNumber(toy, 1);
  // Three toys owe three tiers, and the dot must stay until the last has been taken.
  for (int tier = 0; tier < 3; ++tier) {
    EXPECT_TRUE(CheckGalleryReward(2));
    EXPECT_TRUE(progress.HasRedDot(WindowType::Gallery, 1));
    progress.LootGalleryReward(2, tier);
  }
  EXPECT_FALSE(CheckGalleryReward(2));
  EXPECT_FALSE(progress.HasRedDot(WindowType::Gallery));

  EXPECT_THAT(game.recNums.finishCollectMHTyps, IsEmpty());
  // The set is completed, broken and completed again, but recorded once.
  for (const int change : {1, -1, 1}) game.ChangeMHNumber(24, change);
  EXPECT_THAT(game.recNums.finishCollectMHTyps, ElementsAre(2));
}

TEST_F(Progression, AnAchievementLightsItsDotLevelByLevel) {
  progress.UnlockWindow(WindowType::Achievement);
  const auto gainLightsDot = [&](int toy) {
    // Turned off before each gain, so a dot seen afterwards was lit by that toy.
    progress.ChangeRedDotHint(WindowType::Achievement, false);
    game.ChangeMHNumber(toy, 1);
    return progress.HasRedDot(WindowType::Achievement);
  };
  EXPECT_TRUE(gainLightsDot(11));
  // Takes the reached level, so the next dot has to wait for the following one: toy 12 is not
  // enough and toy 13 is.
  game.ProgressAchievement(AchieveType::DistinctToys);
  EXPECT_FALSE(gainLightsDot(12));
  EXPECT_TRUE(gainLightsDot(13));
  game.ProgressAchievement(AchieveType::DistinctToys);
  EXPECT_FALSE(gainLightsDot(14));  // This also completes a series, a type without rows.
  EXPECT_EQ(progress.AchievementProgress[AchieveType::DistinctToys], 1);
}

}  // namespace
}  // namespace orv
