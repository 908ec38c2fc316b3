#pragma once

#include <array>
#include <vector>

#include "core/events/mono_base.h"
#include "state/ports/tutorial_port.h"
#include "ui/tutorial/tutorial_script.h"

namespace orv {

class Button;
class Image;
class LiftedTarget;
class ParkObject;
class PointerHandler;
class TutorialHand;

// Runs the sections of the tutorial step by step: darkens the screen, lifts one thing above the mask, points
// at it and waits for the player to use it.
class TutorialManager : public MonoBase, public TutorialPort {
 public:
  static constexpr int kNoSection = -1;

  // The section last asked for, finished or not.
  int currentStepSection = 0;
  // From 1. While the tutorial waits for a report, the step that will run next.
  int currentStep = 0;
  TutorialHand* hand = nullptr;

  void OnAttach() override;
  // Builds the unfinished sections, and starts or resumes the first tour.
  void Init() override;
  void LateUpdate() override;

  void ExcuteTutorialStepSection(int index) override;
  void ResumePutOffSection(int index) override;
  void TryExcuteTutorialStep(int index, int stepSection) override;
  void StartADialog(const std::string& content, Action finalAct) override;
  void OnClickWorldBtn();
  // Between two steps, with the player free until a report comes.
  bool IsWaiting() const { return isWaiting_; }

  // For the script. What these begin is undone when another section cuts in.
  void Spotlight(ParkObject& object);
  void FollowWithCamera(Node& target);
  void ReleaseCamera();

 private:
  struct Section {
    std::vector<TutorialStep> tutorialSteps;
    // For each waiting step in turn, the number of the step that follows it.
    std::vector<int> tutorialStepCallBack;

    void AddStep(TutorialStep step);
  };

  void BuildSection(int index);
  const TutorialStep& Step() const;
  void ExcuteTutorialStep();
  Routine ExcuteStepCo(TutorialStep step);
  void FinishTheStep();
  void FinishSection();
  // Ends all that the step in progress has set up, without finishing it.
  void ClearStep();
  // What the step points at is there but has gone from the screen, as an offer that ended while the player
  // was away: the section stops, to start again when it comes back.
  void PutOffSection();
  Routine ResumeWhenFreeCo(int index);

  // Not dark, but it takes every tap.
  void RaiseClearMask();
  Routine ShieldCo();
  Routine HighlightCo(TutorialStep step);
  Routine LiftCo(Ref<PointerHandler> target, bool isButton);
  void PointAt(Node& target, const TutorialStep& step);
  void EndSpotlight();

  std::array<Section, TutorialScript::kSectionCount> sections_;
  // Differs from currentStepSection once a finished section has been asked for.
  int runningSection_ = 0;
  // Counts the steps cleared, so that the dialogue of a cancelled one finishes nothing.
  int stepSerial_ = 0;
  bool isWaiting_ = false;
  bool targetGone_ = false;  // set by the highlight of a step whose target has gone
  std::vector<int> putOff_;  // sections stopped by PutOffSection, for this run of the game
  RoutineHandle stepCo_;
  Action stopListening_;

  Image* mask = nullptr;
  LiftedTarget* lifted_ = nullptr;
  Node* mainWorldPack = nullptr;
  Button* worldBtn = nullptr;
  Action onClickWorldBtnAct;
  Vec2 worldPos{0, 0};
  Ref<ParkObject> spotlit_;
  bool holdsCamera_ = false;
};

}  // namespace orv
