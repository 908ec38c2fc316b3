/*
 * Checks the task, sign-in, achievement and collector rating windows by working them through the
 * running UI. A test first brings the saved state into the shape it needs and then opens the
 * window by event. The outcome is read from the nodes on screen, their texts, and the progress and
 * counters kept in Game().
 */
#include "engine/widgets/button.h"
#include "state/features/achievement_claims.h"
#include "state/rules/achievement_system.h"
#include "state/rules/items.h"
#include "tests/support/finished_game.h"
#include "tests/ui/ui_fixture.h"

namespace orv {
namespace {

class DailyWindowsTest : public UITest {
 protected:
  void Open(WindowType type) {
    EventManager::OnSendEvent(EventCode::OpenBaseWindow, {type});
    Pass(0.5f);
  }

  static int Tickets() { return FunctionScript::GetItemNumber(ItemType::MHTicket); }
};

TEST_F(DailyWindowsTest, EmptyTaskSlotsHideTheirNotes) {
  ProgressInfo& progress = Game().progress;
  // With all tasks finished, none is left to refill slot 1 once task 3 is claimed, so AllDone must
  // appear. An id of 0 is an empty slot.
  progress.finishedTask = DBase::AllTasks().Keys();
  progress.currentTask = {0, 3, 0};
  progress.TaskReadyToClaimed = {3};
  Open(WindowType::UITask);
  EXPECT_FALSE(Shown("SingleTask0") || Shown("SingleTask2") || Shown("AllDone"));
  Tap("SingleTask1/ClaimBtn");
  EXPECT_FALSE(Shown("SingleTask1"));
  EXPECT_TRUE(Shown("AllDone"));
}

TEST_F(DailyWindowsTest, ATaskThatLeadsToALockedWindowSaysSoAndIsNotClaimed) {
  const auto tasks = DBase::AllTasks().Values();
  for (const auto& [place, building] : {std::pair(3, "欧仔小屋"), {5, "旅行小屋"}}) {
    Game().progress.currentTask[0] = (*std::ranges::find(tasks, place, &TaskInfo::navigateType))->id;
    Open(WindowType::UITask);
    Tap("SingleTask0/ClaimBtn");
    Pass(0.5f);
    EXPECT_EQ(TextAt("Note/Content"), std::string("需要建造") + building + "才能解锁");
    Tap("ConfirmBtn");
  }
  EXPECT_TRUE(Game().progress.finishedTask.empty());
}

TEST_F(DailyWindowsTest, AfterTheLastSignInTheLastPageStaysFullyMarked) {
  Game().recNums.signedDays = static_cast<int>(DBase::AllSignIns().size());
  // Today is still open for signing, yet with signedDays at the length of the table there is no
  // next day to offer. The last page runs from day 22 to day 28, all seven masked.
  Game().dailyNums.isSigned = false;
  Open(WindowType::UISignIn);
  EXPECT_EQ(TextAt("Day7/Day"), "第28天");
  EXPECT_EQ(At("UISignIn").FindAll("SignedMask").size(), 7u);
  EXPECT_FALSE(At("UISignIn").Find("Rim") || Shown("UISignIn/BG/SignInBtn"));
}

TEST_F(DailyWindowsTest, ReachedTiersStayUnderTheFingerAndAFinishedTypeGoesLast) {
  Game().progress.UnlockWindow(WindowType::Achievement);
  Game().recNums.trainTicketTimes = 100'000;
  AchievementSystem::CheckAchieves(AchieveType::TrainRuns);
  Open(WindowType::Achievement);
  const auto& tiers = DBase::AllAchieves()[AchieveType::TrainRuns];
  // The type keeps place 0 while it has another reached tier, so the same button serves in each
  // round. Only after the last claim does it move to item 21.
  for (const AchievInfo* tier : tiers) {
    EXPECT_TRUE(Game().progress.HasRedDot(WindowType::Achievement));
    EXPECT_TRUE(
        TextAt("SingleAchievementItem0/Description").ends_with("/" + std::to_string(tier->number) + ")"));
    Tap("SingleAchievementItem0/RewardBtn");
  }
  EXPECT_TRUE(Shown("SingleAchievementItem21/RewardBtn/Finished"));
  EXPECT_FALSE(Achievements::Claim(AchieveType::TrainRuns, {}));
  EXPECT_EQ(Game().recNums.claimAchiTimes, std::ssize(tiers));
  EXPECT_FALSE(Game().progress.HasRedDot(WindowType::Achievement));
}

TEST_F(DailyWindowsTest, TheAchievementDotClearsWhenEveryTypeIsFinished) {
  Game().progress.UnlockWindow(WindowType::Achievement);
  Game().progress.ChangeRedDotHint(WindowType::Achievement);
  // The dot was set by hand and the counters below are high, so it is the list of finished types
  // that must make the opening clear the dot.
  Game().progress.finishedAchieveType = DBase::AllAchieves().Keys();
  GainEverything();
  Game().recNums.totalDrawedTimes = 100'000;
  Open(WindowType::Achievement);
  EXPECT_FALSE(Game().progress.HasRedDot(WindowType::Achievement));
}

TEST_F(DailyWindowsTest, QuittingDuringTheScoreSheetStillPaysAPassedRating) {
  GainEverything();
  Open(WindowType::UIRate);
  const int tickets = Tickets();
  Tap("BG/RateBtnPack/RateBtn");
  // Follows straight on the tap, while the score sheet is still running. The new level and its
  // tickets must be there all the same after entering again.
  Quit();
  Enter();
  EXPECT_EQ(Game().progress.collectorRateStruct->level, 2);
  EXPECT_EQ(Tickets(), tickets + 224);
}

TEST_F(DailyWindowsTest, TheTopLevelCannotBeRatedAndOnlyItsOwnLockHoldsTheWindow) {
  Game().progress.collectorRateStruct->level = CollectorRateStruct::kTopLevel;
  Open(WindowType::UIRate);
  EXPECT_TRUE(Shown("Star8") && Shown("FullLevelHint"));
  EXPECT_FALSE(Shown("BG/RateBtnPack"));

  // A lock belongs to the window it names. Releasing RoomDeco leaves UIRate locked, so the first
  // tap on CloseBtn does nothing; the second comes after its own release and closes it.
  EventManager::OnSendEvent(EventCode::DisableOtherBtns, WindowType::UIRate);
  EventManager::OnSendEvent(EventCode::EnableOtherBtns, WindowType::RoomDeco);
  Tap("UIRate/BG/CloseBtn");
  EXPECT_TRUE(Shown("UIRate"));
  EventManager::OnSendEvent(EventCode::EnableOtherBtns, WindowType::UIRate);
  Tap("UIRate/BG/CloseBtn");
  EXPECT_FALSE(Shown("UIRate"));
}

}  // namespace
}  // namespace orv
