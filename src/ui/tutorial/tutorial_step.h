#pragma once

#include <string>

#include "core/enums/item_type.h"
#include "engine/base/signal.h"

namespace orv {

enum class TutorialMode {
  Dialog = 0,              // ends when the dialogue closes
  HighlightBtn = 1,        // ends when the lifted button is pressed
  EventTrigger_Drag = 2,   // ends when the lifted drag source is touched
  EventTrigger_Click = 3,  // the same, without the hand
  ForceAction = 4,         // ends at once
  WorldBtn = 5,            // ends when the spot in the park is pressed
};

// One thing that the tutorial says, does or asks for. The operations let a script read as a sentence.
struct TutorialStep {
  TutorialMode mode = TutorialMode::Dialog;
  std::string content;   // a dialogue's text, or the path of the target
  std::string dragGoal;  // the path of what a drag source should be carried to
  Action forceAct;
  Action clickAction;  // of the world button
  ItemType rewardType = ItemType::Null;
  int rewardNum = 0;
  float delayDuration = 0;
  bool isFollowingStep = true;  // false: the tutorial then waits for a report
  bool isSaving = false;        // a restart resumes here
  bool isRaised = false;        // a dialogue about something at the bottom of the screen

  TutorialStep& After(float seconds) {
    delayDuration = seconds;
    return *this;
  }
  TutorialStep& Raised() {
    isRaised = true;
    return *this;
  }
  TutorialStep& Saving() {
    isSaving = true;
    return *this;
  }
  TutorialStep& ThenWait() {
    isFollowingStep = false;
    return *this;
  }
  // Waits for the reward to be taken.
  TutorialStep& ThenGive(int amount, ItemType type) {
    rewardType = type;
    rewardNum = amount;
    return ThenWait();
  }
};

}  // namespace orv
