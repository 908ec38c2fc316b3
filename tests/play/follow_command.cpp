/*
 * Plays through the tutorial by doing what its hand points at. FollowTutorial looks at the scene,
 * makes the gesture that NextGesture proposes, waits a moment on the driver's clock and looks
 * again, until the section is finished or put off, or the wanted step is reached. MakeNextGesture
 * makes a single such move for callers with a loop of their own. Both read the live
 * TutorialManager, so progress is whatever the game itself has recorded.
 */
#include "tests/play/follow_command.h"

#include <limits>
#include <stdexcept>

#include "core/helpers/containers.h"
#include "engine/base/format.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "state/game_data.h"
#include "tests/play/driver/aim.h"
#include "tests/play/driver/inspection.h"
#include "ui/tutorial/tutorial_hand.h"
#include "ui/tutorial/tutorial_manager.h"

namespace orv {
namespace {

constexpr double kGlanceSeconds = 0.2;
// The limit for one step, added up from the glances: at 0.2 seconds each, about 300 of them
// without progress.
constexpr double kLongestStep = 60;
constexpr double kStrokeSeconds = 0.3;
constexpr Vec2 kSwipe{0, 900};

// What anyone does unasked: when `sign` shows, press `button`, or swipe up where there is none.
struct Habit {
  const char* sign;
  const char* button;
};
// Tried from the top; the first whose sign is shown and whose button can be pressed is used.
constexpr Habit kHabits[] = {
    {"UIOffline_PopOut/**/ClaimBtn", "UIOffline_PopOut/**/ClaimBtn"},
    {"UIDialog_PopOut/**/More", "UIDialog_PopOut"},
    {"UICollectReward2_PopOut/CloseBtn", "UICollectReward2_PopOut/CloseBtn"},
    {"UIOpenBox_PopOut/HintTxt", "UIOpenBox_PopOut/CloseBtn"},
    {"OpenHint", nullptr},
    {"UIContract_PopOut/BG/ClaimBtn", "UIContract_PopOut/BG/ClaimBtn"},
    {"UIToyWindow/BackBtn", "UIToyWindow/BackBtn"},
};

// In screen pixels; a tap ends where it began.
struct Gesture {
  Vec2 from, to;
};

// The hand goes before the habits. It gives a drag or, with both ends at its tip, a tap.
std::optional<Gesture> NextGesture(Driver& driver, const TutorialHand& hand) {
  const Screen& screen = TheScreen();
  if (IsShown(hand.GetNode())) {
    const Vec2 tip = hand.GetNode().WorldPosition();
    return Gesture{screen.ToPixels(tip), screen.ToPixels(hand.IsDragging() ? hand.DragEnd() : tip)};
  }
  for (const auto [sign, button] : kHabits) {
    if (FindShown(sign).empty()) continue;
    // The swipe is centred on the origin, from y -450 to 450, and then turned into pixels.
    if (!button) return Gesture{screen.ToPixels(kSwipe * -0.5f), screen.ToPixels(kSwipe * 0.5f)};
    // A button that cannot be aimed at just now does not end the search; the next habit gets its
    // chance.
    if (const auto point = TryAimPress(driver, button)) return Gesture{*point, *point};
  }
  return std::nullopt;
}

void MakeGesture(Driver& driver, const Gesture& gesture) {
  // Equal ends make a tap, which takes no time.
  Stroke(driver, gesture.from, gesture.to, gesture.from == gesture.to ? 0 : kStrokeSeconds);
}

const TutorialManager& Tutorial() {
  const auto* tutorial = TheScene().Root().GetInChildren<TutorialManager>();
  if (!tutorial) throw std::runtime_error("no tutorial in this scene");
  return *tutorial;
}

void Follow(Driver& driver, Arguments arguments) {
  // Without arguments it follows the section that the tutorial is in now.
  const int section = arguments.empty() ? Tutorial().currentStepSection : RoundToInt(ToNumber(arguments[0]));
  FollowTutorial(driver, section,
                 arguments.size() > 1 ? std::optional(ToNumber(arguments[1])) : std::nullopt);
}

}  // namespace

void FollowTutorial(Driver& driver, int section, std::optional<double> lastStep) {
  const TutorialManager& tutorial = Tutorial();
  // Without a step, it follows to the section's end.
  const double until = lastStep.value_or(std::numeric_limits<double>::infinity());
  int step = tutorial.currentStep;
  double waited = 0;
  // A section that is put off, as its offer has ended, has nothing more to show for now.
  while (!Contains(Game().progress.finishTutorials, section) &&
         tutorial.currentStepSection != TutorialManager::kNoSection) {
    if (const auto gesture = NextGesture(driver, *tutorial.hand)) {
      // Arrival is tested only once a gesture is due, and that gesture is not made: "follow 3 5"
      // stops with step 5 of section 3 ready to be played. With no step given, `until` is infinite
      // and this never holds.
      const bool arrived = tutorial.currentStepSection == section && tutorial.currentStep >= until;
      if (arrived && !tutorial.IsWaiting()) return;
      MakeGesture(driver, *gesture);
    }
    driver.Wait(kGlanceSeconds);
    // Stores the new step and compares the old one with it: the same step adds a glance to the
    // wait, a changed one starts again from 0.
    waited = std::exchange(step, tutorial.currentStep) == tutorial.currentStep ? waited + kGlanceSeconds : 0;
    if (waited > kLongestStep) {
      throw std::runtime_error(Format("stuck at step {} of section {}", step, tutorial.currentStepSection));
    }
  }
}

// Returns false when there is no tutorial or nothing to do, instead of throwing as Tutorial does.
bool MakeNextGesture(Driver& driver) {
  const auto* tutorial = TheScene().Root().GetInChildren<TutorialManager>();
  const auto gesture = tutorial ? NextGesture(driver, *tutorial->hand) : std::nullopt;
  if (gesture) MakeGesture(driver, *gesture);
  return gesture.has_value();
}

Command FollowCommand() {
  return {"follow", 0, 2, Follow};
}

}  // namespace orv
