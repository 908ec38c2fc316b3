/*
 * Supplies the commands that work for any game: touches, keys, text, checks of what is shown, and
 * ways to leave and reopen. The table in EngineCommands gives each word the fewest and most
 * arguments it takes, and the handlers index their arguments relying on those bounds. Touches go
 * through the aiming functions, and input is followed by at least one frame so that the game can
 * react before the next command. A check that fails throws.
 */
#include "tests/play/driver/commands.h"

#include <cstdio>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/platform/lifecycle.h"
#include "engine/scene/scene.h"
#include "tests/play/driver/aim.h"
#include "tests/play/driver/inspection.h"

namespace orv {
namespace {

constexpr double kDragSeconds = 0.3;
// In seconds of the game's time, counted by frames stepped and not by a real clock.
constexpr double kLongestUntil = 60;

double Duration(std::string_view word) {
  const double seconds = ToNumber(word);
  if (seconds < 0) throw std::runtime_error("a duration cannot be negative");
  return seconds;
}

void Press(Driver& driver, Arguments arguments) {
  const Vec2 point = AimPress(driver, arguments[0]);
  // Serves both `tap` and `hold`: a tap has no second argument, so it lasts zero seconds.
  Stroke(driver, point, point, arguments.size() > 1 ? Duration(arguments[1]) : 0);
}

void Drag(Driver& driver, Arguments arguments) {
  const Vec2 from = AimPress(driver, arguments[0]);
  // Only the start has to take a press. The end is measured afterwards, since aiming at the start
  // may have scrolled the view or moved the camera.
  Stroke(driver, from, AimAt(arguments[1]), arguments.size() > 2 ? Duration(arguments[2]) : kDragSeconds);
}

// The three parts of a drag, for a script that looks at the screen in the middle of one.
void FingerDown(Driver& driver, Arguments arguments) {
  TheInput().Press(kFinger, AimPress(driver, arguments[0]));
  driver.Step();
}

void FingerMove(Driver& driver, Arguments arguments) {
  TheInput().Move(kFinger, AimAt(arguments[0]));
  driver.Step();
}

void FingerUp(Driver& driver, Arguments) {
  // Lifts at the input's current position, so `release` needs no target.
  TheInput().Release(kFinger, TheInput().Position());
  driver.Step(2);
}

void Wheel(Driver& driver, Arguments arguments) {
  TheInput().Scroll(AimAt(arguments[0]), static_cast<float>(ToNumber(arguments[1])));
  driver.Step();
}

void Key(Driver& driver, Arguments arguments) {
  TheInput().PressKey(JoinWords(arguments));
  driver.Step();
}

void Type(Driver& driver, Arguments arguments) {
  // Fails here, so that a script does not go on as if the text had been entered.
  if (!TheInput().textEntryArea) throw std::runtime_error("no text field has the focus");
  TheInput().Type(JoinWords(arguments));
  driver.Step();
}

void Away(Driver& driver, Arguments arguments) {
  const double seconds = Duration(arguments[0]);
  Service<Lifecycle>().SetPaused(true);
  // The clock moves on without a single frame, as for a game in the background; the next frame
  // comes only after it resumes.
  driver.Skip(seconds);
  Service<Lifecycle>().SetPaused(false);
  driver.Step();
}

void StartAgain(Driver& driver, Arguments arguments, bool inOrder) {
  // Read before anything is closed, so a bad duration leaves the running game as it was.
  const double seconds = arguments.empty() ? 0 : Duration(arguments[0]);
  // For `crash` this is skipped, and Start replaces the running engine without an orderly close.
  if (inOrder) driver.Quit();
  driver.Start(seconds);
}

// A phone's game is sent to the background, which saves, and killed there; or it is closed in order.
void Leave(Driver& driver, Arguments arguments) {
  const double seconds = arguments.empty() ? 0 : Duration(arguments[0]);
  if (driver.leaveInOrder) {
    driver.Quit();
  } else {
    Service<Lifecycle>().SetPaused(true);
  }
  driver.Start(seconds);
}

// Whether a node of the path, the first argument, is shown and holds the text that the others make up.
bool Holds(Arguments arguments) {
  const std::string text = JoinWords(arguments.subspan(1));
  // One matching node is enough, and the text may be part of what it shows: "Shop" is found in
  // "Shop 2". With no text given, being shown is enough.
  return std::ranges::any_of(FindShown(arguments[0]), [&](const Node* node) {
    return text.empty() || ShownText(*node).find(text) != std::string::npos;
  });
}

void Expect(Driver&, Arguments arguments) {
  if (Holds(arguments)) return;
  // The message quotes the first match only, though another one could have passed the check.
  throw std::runtime_error(
      Format("{} reads \"{}\"", arguments[0], ShownText(*RequireShown(arguments[0]).front())));
}

void Absent(Driver&, Arguments arguments) {
  // With a text given, the node itself may be shown as long as it does not hold that text.
  if (Holds(arguments)) throw std::runtime_error(arguments[0] + " is shown");
}

void WaitFor(Driver& driver, Arguments arguments) {
  // Checks before it steps, so what is already shown costs no frame.
  for (double waited = 0; waited < kLongestUntil && !Holds(arguments); waited += Driver::kFrame)
    driver.Step();
  // Decides the outcome, so running out of time fails with the same message as `expect`.
  Expect(driver, arguments);
}

void Tree(Driver&, Arguments arguments) {
  for (const Node* node : arguments.empty() ? std::vector{&TheScene().Top()} : RequireShown(arguments[0])) {
    std::fputs(DescribeTree(*node).c_str(), stdout);
  }
}

}  // namespace

std::vector<Command> EngineCommands() {
  return {
      {"wait", 1, 1, [](Driver& driver, Arguments arguments) { driver.Wait(Duration(arguments[0])); }},
      {"away", 1, 1, Away},
      {"tap", 1, 1, Press},
      {"hold", 2, 2, Press},
      {"drag", 2, 3, Drag},
      {"press", 1, 1, FingerDown},
      {"move", 1, 1, FingerMove},
      {"release", 0, 0, FingerUp},
      {"wheel", 2, 2, Wheel},
      {"key", 1, 2, Key},
      {"type", 1, Command::kAny, Type},
      {"expect", 1, Command::kAny, Expect},
      {"absent", 1, Command::kAny, Absent},
      {"until", 1, Command::kAny, WaitFor},
      {"tree", 0, 1, Tree},
      {"shot", 1, 1, [](Driver& driver, Arguments arguments) { driver.Shot(arguments[0]); }},
      {"restart", 0, 1, [](Driver& driver, Arguments arguments) { StartAgain(driver, arguments, true); }},
      {"crash", 0, 1, [](Driver& driver, Arguments arguments) { StartAgain(driver, arguments, false); }},
      {"quit", 0, 0, [](Driver& driver, Arguments) { driver.Quit(); }},
      {"leave", 0, 1, Leave},
  };
}

}  // namespace orv
