#include "tests/play/monkey_command.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/config/game_config_data.h"
#include "core/helpers/containers.h"
#include "core/persistence/json.h"
#include "core/persistence/json_files.h"
#include "engine/base/dice.h"
#include "engine/base/format.h"
#include "engine/input/collider.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/platform/folders.h"
#include "engine/platform/lifecycle.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "state/game_data.h"
#include "state/game_manager.h"
#include "state/save_load_manager.h"
#include "state/saved_data.h"
#include "tests/play/driver/aim.h"
#include "tests/play/driver/inspection.h"
#include "tests/play/english_command.h"
#include "tests/play/follow_command.h"
#include "tests/play/holdings.h"
#include "ui/framework/pop_out_window.h"
#include "ui/framework/window_base.h"
#include "ui/tutorial/tutorial_manager.h"

namespace orv {
namespace {

constexpr double kGlance = 0.5;
// Glances in which the park must come back: two minutes of play.
constexpr int kMostGlances = 240;
// Tries at a control that the dice chose before tapping at random instead.
constexpr int kTriesAtControls = 4;
constexpr int kParkObjectsTried = 24;
// The last, for pop-outs such as the offline earnings that close only by taking what they give.
constexpr const char* kWaysOut[] = {"CloseBtn", "BackBtn", "CancelBtn", "GiveUpBtn", "ClaimBtn"};
struct Outcome {
  AdOutcome outcome;
  const char* word;
};
constexpr Outcome kOutcomes[] = {{AdOutcome::Play, "play"},
                                 {AdOutcome::Reward, "reward"},
                                 {AdOutcome::Close, "close"},
                                 {AdOutcome::Fail, "fail"},
                                 {AdOutcome::None, "none"}};
constexpr const char* kTexts[] = {"小猴子", "a", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnop",
                                  "😀🎈",     " ", "<color=red>x</color>",
                                  "{}%s\\n"};
constexpr const char* kKeys[] = {"Backspace", "Return", "Left", "Right", "Delete"};

enum class Act { TapControl, TapAnywhere, Drag, Hold, Wait, Away, Ad, Type, Kill };
struct Share {
  Act act;
  int weight;
};
constexpr Share kMix[] = {{Act::TapControl, 52}, {Act::TapAnywhere, 8}, {Act::Drag, 12},
                          {Act::Hold, 5},        {Act::Wait, 14},       {Act::Away, 3},
                          {Act::Ad, 4},          {Act::Type, 2},        {Act::Kill, 1}};
// Most kills come to a game sent to the background, which saves first; the rest are crashes.
constexpr float kKillsAfterAPause = 0.8f;

// Top-left pixels, as a script writes them.
std::string Pixel(Vec2 point) {
  return Format("{},{}", RoundToInt(point.x), RoundToInt(TheScreen().size.y - point.y));
}

// The windows and pop-outs that are open, in the order they opened.
std::vector<Node*> OpenWindows() {
  std::vector<Node*> open;
  const auto add = [&open](const auto& stack) {
    for (const auto& window : stack) {
      if (window && window->IsOpen()) open.push_back(&window->GetNode());
    }
  };
  add(GameManager::Instance().openedWindow);
  add(GameManager::Instance().popWindows);
  return open;
}

bool AnythingOpen() {
  return !OpenWindows().empty();
}

// Whether the player could pan the park to an object: no window is open and nothing covers the park, such as
// the tutorial's mask.
bool ParkOpen() {
  return !AnythingOpen() && !HitUi(TheScreen().size / 2.0f);
}

// Whether a press in the middle of the node, or of the list that scrolls it, reaches it: nothing lies in
// front.
bool InFront(Node& node) {
  if (InWorld(node)) return ParkOpen();
  const Rect rect = ScreenRect(node).Intersection({{0, 0}, TheScreen().size});
  Node* hit = rect.Width() > 0 && rect.Height() > 0 ? Hit(rect.Center()) : nullptr;
  const Node* handler = PressTarget(&node);
  if (hit && (hit->IsWithin(node) || (handler && PressTarget(hit) == handler))) return true;
  const auto* list = node.Parent() ? node.Parent()->GetInParents<ScrollView>() : nullptr;
  return list && InFront(list->GetNode());
}

// Nodes that would answer a press now: usable buttons and handlers of the interface with nothing in front,
// and the park's objects with a shape to press while no window covers the park.
std::vector<Ref<Node>> LiveControls() {
  std::vector<Ref<Node>> found;
  for (PointerHandler* handler : TheScene().Top().GetAllInChildren<PointerHandler>()) {
    Node& node = handler->GetNode();
    const auto* button = dynamic_cast<const Button*>(handler);
    if (!handler->Live() || !handler->WantsPress() || (button && !button->Usable())) continue;
    const bool pressable = InWorld(node) ? node.GetInChildren<Collider>() != nullptr : IsShown(node);
    if (pressable && InFront(node)) found.emplace_back(node);
  }
  return found;
}

std::string WhatIsOpen() {
  std::vector<std::string> names;
  for (const Node* window : OpenWindows()) names.push_back(window->Path());
  const auto* tutorial = TheScene().Root().GetInChildren<TutorialManager>();
  if (tutorial && !Contains(Game().progress.finishTutorials, tutorial->currentStepSection)) {
    names.push_back(Format("(the tutorial is at step {} of section {}{})", tutorial->currentStep,
                           tutorial->currentStepSection, tutorial->IsWaiting() ? ", waiting" : ""));
  }
  if (names.empty()) return "nothing is open, but nothing in the park takes a press";
  for (const char* name : kWaysOut) {
    for (const Node* node : FindShown(name)) {
      const Node* hit = Hit(ScreenRect(*node).Center());
      names.push_back(Format("({} is behind {})", node->Path(), hit ? hit->Path() : "nothing"));
    }
  }
  return JoinWords(names);
}

class Monkey {
 public:
  Monkey(uint64_t seed, bool english, std::function<void(AdOutcome)> setAds)
      : dice_(seed), english_(english), setAds_(std::move(setAds)) {}

  void Play(Driver& driver, int actions) {
    for (int action = 0; action < actions; ++action) {
      ++count_;
      Do(driver, Choose());
      CheckEnglish();
    }
    ReturnToPark(driver);
    ReloadTheSave(driver);
    std::printf("monkey: %d actions in all\n", count_);
  }

 private:
  Act Choose() {
    int total = 0;
    for (const Share& share : kMix) total += share.weight;
    int roll = dice_.Range(0, total);
    for (const Share& share : kMix) {
      if ((roll -= share.weight) < 0) return share.act;
    }
    return Act::Wait;
  }

  double Between(double low, double high) {
    return dice_.Range(static_cast<float>(low), static_cast<float>(high));
  }

  template <class T, size_t N>
  const T& Pick(const T (&choices)[N]) {
    return choices[dice_.Range(0, static_cast<int>(N))];
  }

  Vec2 Anywhere() {
    const Vec2 size = TheScreen().size;
    return {Between(0, size.x - 1), Between(0, size.y - 1)};
  }

  // A point of a live control, or of the screen when none can be had.
  Vec2 Target(Driver& driver, std::string& what) {
    for (int attempt = 0; attempt < kTriesAtControls; ++attempt) {
      std::vector<Ref<Node>> controls = LiveControls();
      if (controls.empty()) break;
      const Ref<Node> chosen = controls[dice_.Range(0, static_cast<int>(controls.size()))];
      const auto point = chosen ? TryAimPress(driver, *chosen) : std::nullopt;
      if (point && chosen) {
        what = chosen->Path();
        return *point;
      }
    }
    return Anywhere();
  }

  void Say(const std::string& line) {
    said_ = line;
    std::printf("monkey %d: %s\n", count_, line.c_str());
    std::fflush(stdout);
  }

  void Do(Driver& driver, Act act) {
    std::string what;
    switch (act) {
      case Act::TapControl:
      case Act::TapAnywhere: {
        const Vec2 point = act == Act::TapControl ? Target(driver, what) : Anywhere();
        Say(Format("tap {} {}", Pixel(point), what));
        return Stroke(driver, point, point, 0);
      }
      case Act::Drag: {
        const Vec2 from = dice_.Value() < 0.5f ? Target(driver, what) : Anywhere();
        const Vec2 to = Anywhere();
        const double seconds = Between(0.05, 1.2);
        Say(Format("drag {} {} {:.2f} {}", Pixel(from), Pixel(to), seconds, what));
        return Stroke(driver, from, to, seconds);
      }
      case Act::Hold: {
        const Vec2 point = Target(driver, what);
        const double seconds = Between(0.4, 3);
        Say(Format("hold {} {:.2f} {}", Pixel(point), seconds, what));
        return Stroke(driver, point, point, seconds);
      }
      case Act::Wait: {
        const float roll = dice_.Value();
        const double seconds = roll < 0.7f    ? Between(0.05, 0.6)
                               : roll < 0.95f ? Between(0.6, 3)
                                              : Between(3, 20);
        Say(Format("wait {:.2f}", seconds));
        return driver.Wait(seconds);
      }
      case Act::Away:
        return Away(driver);
      case Act::Ad: {
        const Outcome& outcome = Pick(kOutcomes);
        Say(Format("ad {}", outcome.word));
        return setAds_(outcome.outcome);
      }
      case Act::Type:
        return Type(driver);
      case Act::Kill:
        return Kill(driver);
    }
  }

  // After a kill the save must load and the park be reached; after a pause's save, it must also hold all that
  // an orderly quit at that moment would have, or the price of what it lacks.
  void Kill(Driver& driver) {
    const bool afterAPause = dice_.Value() < kKillsAfterAPause;
    Say(afterAPause ? "pause and kill" : "crash");
    std::optional<Holdings> owed;
    if (afterAPause) {
      Service<Lifecycle>().SetPaused(true);
      if (SaveIsWritten()) {
        const Holdings saved = HoldingsOf(SerilizationTool::JsonDeserilize<SavedData>("Save", DataPath("")));
        SaveLoadManager::FinishEarned();
        owed = HoldingsOf(FromJson<SavedData>(SaveLoadManager::StateAsJson()));
        CheckNothingMissing(*owed, saved);
      }
    }
    driver.Start();
    driver.Step();
    ReturnToPark(driver);
  }

  // Before the first tour is over, only its checkpoints are saved.
  static bool SaveIsWritten() { return !GameConfig().isTutorial || !Game().progress.finishTutorials.empty(); }

  void Away(Driver& driver) {
    const float roll = dice_.Value();
    const double seconds = roll < 0.6f   ? Between(5, 120)
                           : roll < 0.9f ? Between(600, 10800)
                                         : Between(86400, 259200);
    Say(Format("away {:.0f}", seconds));
    Service<Lifecycle>().SetPaused(true);
    driver.Skip(seconds);
    Service<Lifecycle>().SetPaused(false);
    driver.Step();
  }

  // Into the field that has the focus; else a tap somewhere, which may give one the focus.
  void Type(Driver& driver) {
    if (!TheInput().textEntryArea) return Do(driver, Act::TapControl);
    if (dice_.Value() < 0.3f) {
      const char* key = Pick(kKeys);
      Say(Format("key {}", key));
      TheInput().PressKey(key);
    } else {
      const char* text = Pick(kTexts);
      Say(Format("type {}", text));
      TheInput().Type(text);
    }
    driver.Step();
  }

  // Closes the front-most window or pop-out by its own button.
  bool TapWayOut(Driver& driver) {
    for (const char* name : kWaysOut) {
      for (Node* node : FindShown(name)) {
        const auto* button = node->Get<Button>();
        if (button && !button->Usable()) continue;
        if (const auto point = TryAimPress(driver, *node)) {
          Say(Format("on the way back: tap {} {}", Pixel(*point), node->Path()));
          Stroke(driver, *point, *point, 0);
          return true;
        }
      }
    }
    return false;
  }

  // For a window or pop-out that has none of those buttons: any of its controls, as a player would try.
  bool PokeTheFront(Driver& driver) {
    const std::vector<Node*> open = OpenWindows();
    std::vector<Ref<Node>> inside;
    for (const Ref<Node>& control : LiveControls()) {
      if (std::ranges::any_of(open, [&](const Node* window) { return control->IsWithin(*window); }))
        inside.push_back(control);
    }
    if (inside.empty()) return false;
    const Ref<Node> chosen = inside[dice_.Range(0, static_cast<int>(inside.size()))];
    const auto point = TryAimPress(driver, *chosen);
    if (!point || !chosen) return false;
    Say(Format("on the way back: tap {} {}", Pixel(*point), chosen->Path()));
    Stroke(driver, *point, *point, 0);
    return true;
  }

  // A point where a park object takes the press, found among a few of them.
  std::optional<Vec2> ParkPoint(Driver& driver) {
    if (!ParkOpen()) return std::nullopt;
    std::vector<Ref<Node>> objects;
    for (Collider* collider : Collider::All()) {
      if (Node* target = PressTarget(&collider->GetNode()); target && InWorld(*target))
        objects.emplace_back(*target);
    }
    for (int tried = 0; tried < kParkObjectsTried && !objects.empty(); ++tried) {
      const auto chosen = objects.begin() + dice_.Range(0, static_cast<int>(objects.size()));
      const Ref<Node> object = *chosen;
      objects.erase(chosen);
      if (const auto point = object ? TryAimPress(driver, *object) : std::nullopt) return point;
    }
    return std::nullopt;
  }

  // Closes whatever is open by the ways a player has, following the tutorial where it leads. True once
  // nothing is open and, with `tapPark`, a park object has taken a tap (and what it opened is closed) or the
  // tutorial alone leads on.
  bool FindTheWayBack(Driver& driver, bool tapPark) {
    for (int glance = 0; glance < kMostGlances; ++glance) {
      CheckEnglish();
      if (TapWayOut(driver)) continue;
      const bool led = MakeNextGesture(driver);
      if (!AnythingOpen()) {
        if (!tapPark) return true;
        if (const auto point = ParkPoint(driver)) {
          Say(Format("back in the park: tap {}", Pixel(*point)));
          Stroke(driver, *point, *point, 0);
          return FindTheWayBack(driver, false);
        }
        if (led) {
          Say("back in the park: the tutorial leads on");
          return true;
        }
      }
      if (!led && !PokeTheFront(driver)) driver.Wait(kGlance);
    }
    return false;
  }

  bool TryReturnToPark(Driver& driver) {
    TheInput().CancelPointers();
    driver.Step();
    return FindTheWayBack(driver, true);
  }

  // A step of the tutorial that waits for a deed its hand no longer shows leaves a player only the restart,
  // after which the tutorial resumes where it last saved.
  static bool TutorialWaits() {
    const auto* tutorial = TheScene().Root().GetInChildren<TutorialManager>();
    return tutorial && tutorial->IsWaiting() &&
           !Contains(Game().progress.finishTutorials, tutorial->currentStepSection);
  }

  void ReturnToPark(Driver& driver) {
    if (TryReturnToPark(driver)) return;
    if (TutorialWaits()) {
      Say("the tutorial waits for a deed: restart");
      RestartSaving(driver);
      if (TryReturnToPark(driver)) return;
    }
    std::fputs(DescribeTree(TheScene().Top()).c_str(), stdout);
    throw std::runtime_error("the park cannot be reached again: " + WhatIsOpen());
  }

  static void RestartSaving(Driver& driver) {
    driver.Quit();
    driver.Start();
    driver.Wait(1);
  }

  // What a new game would have lost.
  static std::pair<size_t, size_t> Progress() {
    const ProgressInfo& progress = Game().progress;
    return {progress.finishTutorials.size(), progress.finishedTask.size()};
  }

  static void ReloadTheSave(Driver& driver) {
    const auto before = Progress();
    RestartSaving(driver);
    const auto after = Progress();
    if (after.first < before.first || after.second < before.second) {
      throw std::runtime_error(
          Format("the save came back with {} tutorial sections and {} tasks done, not {} and {}", after.first,
                 after.second, before.first, before.second));
    }
  }

  // In an English game, what is shown after an action must be English.
  void CheckEnglish() const {
    if (!english_) return;
    if (const auto chinese = ChineseShown({&TheScene().Top()}))
      throw std::runtime_error(Format("after \"monkey {}: {}\", {}", count_, said_, *chinese));
  }

  Dice dice_;
  bool english_;
  std::function<void(AdOutcome)> setAds_;
  int count_ = 0;
  std::string said_;  // the last action, for a fault found after it
};

}  // namespace

Command MonkeyCommand(std::function<void(AdOutcome)> setAds) {
  // One monkey for the whole script, so that its rounds draw on one sequence.
  auto monkey = std::make_shared<std::unique_ptr<Monkey>>();
  return {"monkey", 1, 1, [monkey, setAds = std::move(setAds)](Driver& driver, Arguments arguments) {
            const double actions = ToNumber(arguments[0]);
            if (actions < 0 || actions != std::floor(actions))
              throw std::runtime_error("expected a whole number");
            if (!*monkey)
              *monkey = std::make_unique<Monkey>(driver.Options().seed.value_or(1),
                                                 driver.Options().lang == "en", setAds);
            (*monkey)->Play(driver, static_cast<int>(actions));
          }};
}

}  // namespace orv
