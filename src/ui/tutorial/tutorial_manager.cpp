/*
 * Runs a section as a chain of steps. ExcuteTutorialStep starts a coroutine for the step at
 * currentStep; once its dialogue, press or action is done, FinishTheStep clears it, moves
 * currentStep on and either runs the next step or sets isWaiting_ until TryExcuteTutorialStep gets
 * the matching report. A section that cuts in, or one that is put off, goes through ClearStep too,
 * which makes callbacks of the older step void.
 */
#include "ui/tutorial/tutorial_manager.h"

#include <algorithm>

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "core/log.h"
#include "core/services/user_analytics_system.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "state/save_load_manager.h"
#include "ui/framework/pop_out_window.h"
#include "ui/framework/pop_outs/ui_dialog_pop_out.h"
#include "ui/tutorial/lifted_target.h"
#include "ui/tutorial/tutorial_hand.h"

namespace orv {
namespace {

using TutorialScript::kFirstTour;

// With the tutorial switched off in the config this is false for every section, so none is built,
// started or resumed.
bool IsToCome(int section) {
  return GameConfig().isTutorial && !Contains(Game().progress.finishTutorials, section);
}

}  // namespace

void TutorialManager::Section::AddStep(TutorialStep step) {
  tutorialSteps.push_back(std::move(step));
  // After the push the size is this step's own number, so one more is the step that follows. If
  // only step 2 of three waits, the list holds just 3, at index 0.
  if (!tutorialSteps.back().isFollowingStep) tutorialStepCallBack.push_back(std::ssize(tutorialSteps) + 1);
}

void TutorialManager::Init() {
  GameManager::Instance().tutorialManager.Attach(*this);
  for (int index = kFirstTour + 1; index < TutorialScript::kSectionCount; ++index) BuildSection(index);
  BuildSection(kFirstTour);
  if (!IsToCome(kFirstTour)) return;
  const int stepCount = std::ssize(sections_[kFirstTour].tutorialSteps);
  // A saved 0 becomes step 1, and a number beyond the end becomes the last step. The clamp needs
  // at least one step, which BuildSection has added by now.
  currentStep = std::clamp(Game().progress.tutorialStepIndex, 1, stepCount);
  ExcuteTutorialStepSection(kFirstTour);
}

void TutorialManager::BuildSection(int index) {
  if (!IsToCome(index)) return;
  // Counts as finished without any steps, so later requests for it stop at IsToCome.
  if (TutorialScript::IsNeedless(index)) return Game().progress.finishTutorials.push_back(index);
  for (TutorialStep& step : TutorialScript::Steps(index, *this)) sections_[index].AddStep(std::move(step));
}

void TutorialManager::ExcuteTutorialStepSection(int index) {
  currentStepSection = index;
  if (!IsToCome(index) || sections_.at(index).tutorialSteps.empty()) return;
  ClearStep();
  EndSpotlight();
  ReleaseCamera();
  runningSection_ = index;
  // The first tour keeps the step that Init took from the save; the others start over, even if
  // they were cut short halfway.
  if (index != kFirstTour) currentStep = 1;
  ExcuteTutorialStep();
}

void TutorialManager::TryExcuteTutorialStep(int index, int stepSection) {
  if (stepSection != currentStepSection || !IsToCome(stepSection)) return;
  // A step that is already under way has had its report.
  if (!isWaiting_) return;
  // `index` counts the waiting steps of the section from 0. A report that belongs to another wait
  // names a different next step and is ignored.
  if (currentStep == sections_[runningSection_].tutorialStepCallBack.at(index)) ExcuteTutorialStep();
}

// The tour's lines and the unlock hints are written in Chinese; the pop-out shows what it is given.
void TutorialManager::StartADialog(const std::string& content, Action finalAct) {
  SendEvent(EventCode::ShowDialogPopOut, {AllExtension::ToLocal(content), std::move(finalAct)});
}

const TutorialStep& TutorialManager::Step() const {
  return sections_[runningSection_].tutorialSteps.at(currentStep - 1);
}

void TutorialManager::ExcuteTutorialStep() {
  LogCyan("开始新手教程第{0}步", currentStep);
  isWaiting_ = false;
  // Saved before the step runs, so a game that is left during it comes back to this step and not
  // to the one after.
  if (Step().isSaving) {
    Game().progress.tutorialStepIndex = currentStep;
    SaveLoadManager::SaveData(true);
  }
  stepCo_ = StartRoutine(ExcuteStepCo(Step()));
}

// The step is taken by value, so the coroutine holds its own copy while it is suspended.
Routine TutorialManager::ExcuteStepCo(TutorialStep step) {
  RaiseClearMask();
  if (step.delayDuration > 0) co_await Seconds(step.delayDuration);
  // Even a step without a delay gives up one frame, so a row of actions does not nest into one
  // deep call.
  co_await NextFrame();

  // Works once. Made at serial 7, its first call raises stepSerial_ to 8 through ClearStep, and a
  // second call then does nothing.
  const Action finish = WhileAlive(*this, [this, serial = stepSerial_] {
    if (serial == stepSerial_) FinishTheStep();
  });
  if (step.mode == TutorialMode::Dialog) {
    StartADialog(step.content, finish);
    if (step.isRaised) TheScene().Top().GetInChildren<UIDialog_PopOut>()->Raise();
    mask->GetNode().SetActive(false);
    co_return;
  }
  if (step.mode != TutorialMode::ForceAction) {
    targetGone_ = false;
    co_await HighlightCo(step);
    // A press would have stopped this coroutine, so here the target was not usable. Unless it
    // counts as gone, the step falls through to finish, and the section goes on instead of
    // stalling.
    if (targetGone_) {
      PutOffSection();
      co_return;
    }
  } else if (step.forceAct) {
    step.forceAct();
  }
  finish();
}

void TutorialManager::PutOffSection() {
  LogCyan("新手教程{0}第{1}步的目标已不在画面上，本节稍后再开始", runningSection_, currentStep);
  ClearStep();
  EndSpotlight();
  ReleaseCamera();
  isWaiting_ = false;
  AddOnce(putOff_, runningSection_);
  // Makes reports for the section fail their first test, and lets ResumeWhenFreeCo see that
  // nothing is under way.
  currentStepSection = kNoSection;
}

void TutorialManager::ResumePutOffSection(int index) {
  if (Contains(putOff_, index)) StartRoutine(ResumeWhenFreeCo(index));
}

// The offer may come back while the player is away, to meet them under the earnings of the absence: the
// section waits until nothing else is under way or on the screen.
Routine TutorialManager::ResumeWhenFreeCo(int index) {
  const GameManager& manager = GameManager::Instance();
  const auto busy = [this, &manager] {
    const bool popOutShown = std::ranges::any_of(
        manager.popWindows, [](const auto& window) { return window && window->IsOpen(); });
    // A section counts as under way until it is in finishTutorials, even while it only waits for a
    // report.
    return (currentStepSection == runningSection_ && IsToCome(runningSection_)) ||
           !manager.openedWindow.empty() || popOutShown;
  };
  while (busy()) co_await NextFrame();
  // Several of these routines may wait for the same section; the first to erase the entry starts
  // it, and the rest find nothing.
  if (std::erase(putOff_, index) > 0) ExcuteTutorialStepSection(index);
}

void TutorialManager::ClearStep() {
  ++stepSerial_;
  stepCo_.Stop();
  if (const Action stop = std::exchange(stopListening_, nullptr)) stop();
  lifted_->PutBack();
  hand->Hide();
  mainWorldPack->SetActive(false);
  mask->GetNode().SetActive(false);
}

void TutorialManager::FinishTheStep() {
  ClearStep();
  // Taken before currentStep moves on, so below it still means the step just finished.
  const TutorialStep& step = Step();
  LogCyan("完成新手教程第{0}步", currentStep);
  if (runningSection_ == kFirstTour) {
    UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_guide_complete,
                               {{UserAnalyticsSystem::Property_guide_step, currentStep}});
  }
  if (++currentStep > std::ssize(sections_[runningSection_].tutorialSteps)) return FinishSection();
  if (step.isFollowingStep) return ExcuteTutorialStep();

  isWaiting_ = true;
  // Both returns above come first, so a reward is given only by a waiting step that is not the
  // last of its section.
  if (step.rewardNum <= 0) return;
  CollectReward2Args reward{.source = TutorialScript::kRewardSource, .isOfferedAgain = true};
  reward.rewardItems[step.rewardType] = step.rewardNum;
  SendEvent(EventCode::ShowCollectReward2PopOut, reward);
}

void TutorialManager::FinishSection() {
  ProgressInfo& progress = Game().progress;
  AddOnce(progress.finishTutorials, runningSection_);
  // Nothing here depends on which section has ended: the deadline and both unlocks are asked for
  // after each one, not just after the first tour.
  Deadline::ArmIn(Const::TEvent_ADEvent, TimeSpan::FromSeconds(DBase::SValue().adEventTime));
  LogCyan("完成新手教程{0}", runningSection_);
  progress.UnlockWindow(WindowType::Achievement);
  progress.UnlockWindow(WindowType::UISignIn);
  SaveLoadManager::SaveData();
}

}  // namespace orv
