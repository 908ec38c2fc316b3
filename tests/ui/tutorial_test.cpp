/*
 * Runs the tutorial against the real windows: where its sections wait, what resumes them, how the
 * mask lifts a button, and what happens when a target, an offer or a whole section is cut off.
 * ResumeAt restarts the game at a chosen step of the first tour, Read finishes a dialogue, and the
 * log tells which steps began and ended. Other sections are started directly on the running
 * TutorialManager, which replaces the one under way.
 */
#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/helpers/containers.h"
#include "engine/base/format.h"
#include "engine/widgets/button.h"
#include "state/features/collector_rating.h"
#include "tests/ui/ui_fixture.h"
#include "ui/tutorial/tutorial_manager.h"
#include "world/fixtures/toy_drawer.h"
#include "world/world_manager.h"

namespace orv {
namespace {

using namespace TutorialScript;

class TutorialTest : public UITest {
 protected:
  // Starts the game again with the tutorial on, from a save that stands at this step of the first tour.
  void ResumeAt(int step) {
    // The step goes into the save before Enter, which loads the state afresh; a value set only in
    // memory would be lost.
    Game().progress.tutorialStepIndex = step;
    SaveLoadManager::SaveData(true);
    profile.isTutorial = true;
    Enter();
  }

  void WaitForTheWholeDialogue() {
    // The sign for more appears once the line is written out. The wait gives up after 100 passes
    // of 0.1 s, or 10 s, and then simply returns, so a dialogue that never comes fails at the
    // check that follows.
    for (int i = 0; i < 100 && !Shown("UIDialog_PopOut/Stage/Box/More"); ++i) Pass(0.1f);
  }

  void Read() {
    WaitForTheWholeDialogue();
    Tap("UIDialog_PopOut");
  }

  static TutorialManager& Tutorial() { return *At("TutorialManager").Get<TutorialManager>(); }
  // The log line carries a step number but no section, so this counts that step in whichever
  // section ran it.
  int Finished(int step) const { return log.Count(Format("完成新手教程第{0}步", step)); }
};

TEST_F(TutorialTest, SectionsWaitWhereTheWindowsReport) {
  // One list for each section, looked up by section number; a new section needs its own list here,
  // or the loop reads past the end.
  const std::vector<int> resumeLists[] = {
      {3, 5, 17, 24, 36, 39, 42, 51, 56, 57}, {6}, {7}, {6}, {2, 4, 6, 9}, {3}, {3, 16}};
  for (int section = 0; section < kSectionCount; ++section) {
    std::vector<int> resumes;
    int next = 1;
    for (const TutorialStep& step : Steps(section, Tutorial())) {
      // Raised before the test, so the number kept is that of the step after the waiting one,
      // counted from 1: a section whose first step waits starts its list with 2.
      ++next;
      if (!step.isFollowingStep) resumes.push_back(next);
    }
    EXPECT_EQ(resumes, resumeLists[section]) << section;
  }
}

TEST_F(TutorialTest, SwitchedOffItOnlyShowsDialogues) {
  Tutorial().ExcuteTutorialStepSection(kFactory);
  Pass(1);
  // The section is taken as the current one although nothing of it is shown.
  EXPECT_EQ(Tutorial().currentStepSection, kFactory);
  EXPECT_FALSE(Shown("UIDialog_PopOut") || Shown("TutorialMask"));
  Manager().tutorialManager->StartADialog("你好", {});
  EXPECT_TRUE(Shown("UIDialog_PopOut"));
}

// The tour's lines and the unlock hints are written in Chinese, and spoken in the player's language.
TEST_F(TutorialTest, TheGuideSpeaksThePlayersLanguage) {
  const std::string hint = DBase::allUnlockConditions()[2].des;
  for (const auto& [language, farewell, heart] :
       {std::tuple(LanguageType::Chinese,
                   "玩家大人，Orvessa就完全交托给您啦，我相信您可以把Orvessa变成所有欧仔们的圣地，加油！",
                   hint),
        {LanguageType::English,
         "Orvessa is all yours now, dear Owner. I know you'll make it everyone's favourite place. Go for it!",
         "Each box gives a heart. Save enough, and a new series comes to the park!"}}) {
    // Set in the profile before the restart, so that the game comes up in this language.
    profile.languageType = language;
    ResumeAt(56);
    WaitForTheWholeDialogue();
    EXPECT_EQ(TextAt("UIDialog_PopOut/Stage/Box/Sheet/Dialog"), farewell);
    // The hint goes in as Chinese in both rounds; turning it into the player's language is left to
    // the dialogue.
    Tutorial().StartADialog(hint, {});
    WaitForTheWholeDialogue();
    EXPECT_EQ(TextAt("UIDialog_PopOut/Stage/Box/Sheet/Dialog"), heart);
  }
}

TEST_F(TutorialTest, WhatThePlayerHasDoneIsNotTaught) {
  Game().baseInfo.lootedOHMan[OHManClass::Butler] = 1;
  Game().recNums.DIYBootTimes = Game().recNums.gachaBoughTimes = 1;
  ResumeAt(0);
  // The three records set above each settle one section, so these are marked as finished at the
  // start without being played.
  EXPECT_EQ(Game().progress.finishTutorials, (std::vector{2, 4, 6}));
}

TEST_F(TutorialTest, OnlyTheAwaitedReportResumesAndOnlyOnce) {
  ResumeAt(2);
  Read();
  // The first report has the wrong step and the second the wrong section, so the wait goes on. Of
  // the two right ones only the first counts, or step 3 would start twice.
  Tutorial().TryExcuteTutorialStep(1, kFirstTour);
  Tutorial().TryExcuteTutorialStep(0, kFactory);
  EXPECT_TRUE(Tutorial().IsWaiting());
  Tutorial().TryExcuteTutorialStep(0, kFirstTour);
  Tutorial().TryExcuteTutorialStep(0, kFirstTour);
  EXPECT_EQ(log.Count("开始新手教程第3步"), 1);
}

TEST_F(TutorialTest, TheMaskLetsOnlyTheLiftedButtonBePressed) {
  ResumeAt(25);
  Tap("BlindBoxBtn");
  EXPECT_FALSE(Shown("UIVendorMachine"));
  // The button has been moved under the mask, which changes its path. Once pressed, it must be
  // back in the bottom panel.
  Tap("TutorialMask/Lifted/TaskBtn");
  EXPECT_TRUE(Shown("UITask") && Shown("UIBottomPanel/TaskBtn"));
  EXPECT_EQ(Finished(25), 1);
}

TEST_F(TutorialTest, AnUnusableTargetEndsItsStep) {
  const std::function<void(Node&)> spoilers[] = {
      [](Node& node) { node.SetActive(false); },
      [](Node& node) { node.Get<Button>()->interactable = false; },
      [](Node& node) { node.Destroy(); },
  };
  for (const auto& spoil : spoilers) {
    // The target is spoiled both right after the dialogue and a second later, which covers a step
    // that is still looking for its button and one that already waits on it. Every case restarts
    // the game, as a destroyed node would not come back by itself.
    for (const float secondsIntoTheStep : {0.0f, 1.0f}) {
      ResumeAt(32);
      Read();
      Pass(secondsIntoTheStep);
      // Clears out the lines of the steps before, so that the counts below cover only what follows
      // the spoiling.
      log.lines.clear();
      spoil(At("TrainVisitBtn"));
      Pass(2);
      EXPECT_EQ(log.Count("<color=red>新手教程0第33步"), 1);
      EXPECT_EQ(Finished(33), 1);
    }
  }
}

// The committee may leave before its tutorial points at its button, say while the player was away: the
// section stops without a fault, and starts again when the committee comes back.
TEST_F(TutorialTest, ARatingTutorialCutOffByTheEndOfTheOfferComesBackWithTheNextOne) {
  // With the first tour finished, the restart does not begin it, and the rating section has the
  // screen to itself.
  Game().progress.finishTutorials = {kFirstTour};
  ResumeAt(0);
  Game().progress.UnlockWindow(WindowType::UIRate);
  Tutorial().ExcuteTutorialStepSection(CollectorRating::kRatingTutorial);
  Pass(1);
  // The offer ends while the dialogue is still up, so reading it leads to a button that is gone.
  // Unlike the lost targets above, this must log no red line.
  CollectorRating::EndOffer();
  Read();
  Pass(3);
  EXPECT_EQ(log.Count("<color=red>"), 0);
  EXPECT_FALSE(Shown("TutorialMask"));
  // The section must stay unfinished, since that is what lets the next offer start it again.
  EXPECT_FALSE(Contains(Game().progress.finishTutorials, CollectorRating::kRatingTutorial));

  CollectorRating::BeginOffer();
  Pass(1);
  Read();
  Pass(2);
  EXPECT_TRUE(Shown("TutorialMask/Lifted/RateBtn"));
}

TEST_F(TutorialTest, ANewSectionPutsTheLiftedButtonBack) {
  // Noted before the restart, because at step 25 the button has already been lifted out of its
  // panel.
  const int place = At("TaskBtn").SiblingIndex();
  const Rect rect = At("TaskBtn").WorldRect();
  ResumeAt(25);
  Tutorial().ExcuteTutorialStepSection(kSkins);
  Node& button = At("UIBottomPanel/TaskBtn");
  EXPECT_EQ(button.SiblingIndex(), place);
  EXPECT_EQ(button.WorldRect(), rect);
  // Pressing the returned button must not advance the new section, so no handler of the old step
  // may be left on it.
  button.Get<Button>()->onClick();
  EXPECT_EQ(Tutorial().currentStep, 1);
}

TEST_F(TutorialTest, ANewSectionOutlivesTheOldDialogueAndSpotlight) {
  ResumeAt(21);
  const Node& drawer = Park().toyDrawer->GetNode();
  // The spotlight puts the drawer on a layer of its own, and starting another section has to bring
  // it back to 0 at once.
  EXPECT_NE(drawer.layer, 0);
  Tutorial().ExcuteTutorialStepSection(kSkins);
  EXPECT_EQ(drawer.layer, 0);
  // Starting the section a second time replaces its own dialogue as well. Reading once must then
  // end step 1 once, and the old tour's step 22 not at all.
  Tutorial().ExcuteTutorialStepSection(kSkins);
  Pass(1);
  Read();
  EXPECT_EQ(Finished(1), 1);
  EXPECT_EQ(Finished(22), 0);
  EXPECT_EQ(Tutorial().currentStep, 2);
}

TEST_F(TutorialTest, NothingCanBePressedWhileTheDrawerOpens) {
  ResumeAt(23);
  Pass(0.5f);
  Tap("WorldBtn");
  EXPECT_TRUE(Tutorial().IsWaiting());
  EXPECT_FALSE(Shown("WorldBtn"));
  // This tap falls while the drawer is opening. It must be swallowed, or the task window would
  // open beside the toy window.
  Tap("TaskBtn");
  Pass(1);
  EXPECT_TRUE(Shown("UIToyWindow"));
  EXPECT_FALSE(Shown("UITask") || Shown("TutorialMask"));
}

TEST_F(TutorialTest, TheEndOfASectionIsSavedWithWhatItUnlocks) {
  ResumeAt(56);
  Read();
  EXPECT_TRUE(Game().progress.impromptuEvents.contains(Const::TEvent_ADEvent));
  // The test does not save before this restart, so whatever is found afterwards was saved by the
  // tutorial itself when the section ended.
  Enter();
  EXPECT_TRUE(Contains(Game().progress.finishTutorials, 0));
  EXPECT_FALSE(Game().progress.IsLocked(WindowType::Achievement));
  EXPECT_FALSE(Game().progress.IsLocked(WindowType::UISignIn));
  EXPECT_FALSE(Shown("UIDialog_PopOut"));
}

}  // namespace
}  // namespace orv
