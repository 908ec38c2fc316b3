/*
 * Turns the words of a script line into direct changes to the running game: items given, pop-outs
 * raised, windows unlocked, tasks and tutorial sections marked. Named and Whole read the words,
 * and the handlers then write to the game's state or send it an event. The commands settled and
 * lategame also quit and start the game again, so what they set has to be in place before the
 * quit.
 */
#include "tests/play/staging_commands.h"

#include <numeric>
#include <stdexcept>

#include "core/config/game_config_data.h"
#include "core/helpers/containers.h"
#include "engine/platform/lifecycle.h"
#include "engine/scene/scene.h"
#include "state/rules/items.h"
#include "state/rules/screen_buttons.h"
#include "tests/play/driver/inspection.h"
#include "tests/play/follow_command.h"
#include "tests/support/finished_game.h"
#include "ui/collection/vending/select_mode_window.h"
#include "ui/tutorial/tutorial_script.h"

namespace orv {
namespace {

using EventManager::OnSendEvent;

// The caller must name E, as it cannot be deduced from the word. An unknown name throws, so a
// misspelt script stops there.
template <class E>
E Named(const std::string& word) {
  const std::optional<E> value = ParseEnum<E>(word);
  if (!value) throw std::runtime_error("no such name: " + word);
  return *value;
}

// A missing word reads as 0, which gives optional arguments their default: `give Coin 5` passes 0
// as its last number. Fractions are cut toward zero, so 2.9 becomes 2.
int Whole(Arguments arguments, size_t index) {
  return index < arguments.size() ? TruncToInt(ToNumber(arguments[index])) : 0;
}

void Give(Driver&, Arguments arguments) {
  FunctionScript::ChangeItem(Named<ItemType>(arguments[0]), Whole(arguments, 1), "测试", Whole(arguments, 2));
}

void Reward(Driver&, Arguments arguments) {
  CollectReward2Args bundle;
  // The types listed here are counted by id and take three words: type, count, id. The others take
  // two.
  const OrderedMap<ItemType, OrderedMap<int, int>*> byID = {
      {ItemType::CollectionShards, &bundle.rewardCollectionShards},
      {ItemType::Collection, &bundle.rewardCollection},
      {ItemType::BodyPart, &bundle.bodyParts},
      {ItemType::Badge, &bundle.mhBadge},
      {ItemType::MH, &bundle.mhToy}};
  // The loop has no step of its own, as each reward moves `at` past the words it used. `reward
  // Coin 50 Badge 2 7` sets rewardItems[Coin] to 50, then mhBadge[7] to 2. Without words, the
  // event goes out with an empty bundle.
  for (size_t at = 0; at < arguments.size();) {
    const auto type = Named<ItemType>(arguments[at++]);
    const int count = Whole(arguments, at++);
    (byID.contains(type) ? (*byID.at(type))[Whole(arguments, at++)] : bundle.rewardItems[type]) = count;
  }
  OnSendEvent(EventCode::ShowCollectReward2PopOut, bundle);
}

// Nothing in the machine leads to its panel of draw modes yet, so it is raised from the open machine.
void ShowDrawModes() {
  // The search includes hidden nodes, as the panel is hidden until raised; whether its parent is
  // shown tells if the machine is open.
  auto* panel = TheScene().Top().GetInChildren<UIVendorMachine_SelectModeWindow>(Search::HiddenToo);
  if (!panel || !IsShown(*panel->GetNode().Parent()))
    throw std::runtime_error("the vending machine is not open");
  panel->ShowPanel(0);
}

void Show(Driver&, Arguments arguments) {
  // The second word is text for some kinds and a number for others, and for contract anything but
  // "first" means false. An unknown pop-out falls through to the throw.
  const std::string &what = arguments[0], &text = arguments[1];
  if (what == "message") return OnSendEvent(EventCode::ShowWarningContent, text);
  if (what == "dialog") return OnSendEvent(EventCode::ShowDialogPopOut, {text});
  if (what == "hint") return OnSendEvent(EventCode::TopHintMsg_UI, text);
  if (what == "progress") return OnSendEvent(EventCode::ShowReadProgressContent, {text, 2});
  if (what == "help") return OnSendEvent(EventCode::ShowHelpPanel, DBase::allHelps()[Whole(arguments, 1)]);
  if (what == "toy") return OnSendEvent(EventCode::ShowMHStoryUI, DBase::AllMHs()[Whole(arguments, 1)]);
  if (what == "box") return OnSendEvent(EventCode::ShowOpenBoxPopOut, {.boxIds = {Whole(arguments, 1)}});
  if (what == "contract") return OnSendEvent(EventCode::ShowContractPopOut, text == "first");
  if (what == "pop-out" && text == "trait") return OnSendEvent(EventCode::ShowTraitInfoPopOut);
  if (what == "pop-out" && text == "draw-mode") return ShowDrawModes();
  throw std::runtime_error("expected message, dialog, hint, progress, help, toy, box, contract or pop-out");
}

void UnlockAll() {
  UnlockEverything();
  // Walks a copy, because UnlockWindow may change the list during the loop.
  for (const WindowType type : std::vector(Game().progress.lockedWindows)) Game().progress.UnlockWindow(type);
}

void Unlock(Driver&, Arguments arguments) {
  if (arguments[0] == "all") return UnlockAll();
  Game().progress.UnlockWindow(Named<WindowType>(arguments[0]));
}

// The first tour is played as a player plays it, so that what it leaves cannot drift from the game; the later
// sections, the contract and today's sign-in are only marked as done, as they would take hours.
void FinishTutorial(Driver& driver, Arguments untaught) {
  std::vector<int> sections(TutorialScript::kSectionCount);
  std::iota(sections.begin(), sections.end(), 0);
  // The words name the sections to leave undone: `settled 3` marks all but section 3.
  for (size_t i = 0; i < untaught.size(); ++i) std::erase(sections, Whole(untaught, i));
  // A profile without the tutorial leaves the player a new park.
  if (GameConfig().isTutorial && Contains(sections, TutorialScript::kFirstTour))
    FollowTutorial(driver, TutorialScript::kFirstTour);
  // Set after the tour, as it replaces the whole list, with whatever the tour recorded.
  Game().progress.finishTutorials = sections;
}

// The restart clears away whatever the login and the unlocks have opened.
void Settle(Driver& driver) {
  // These flags are set before the quit, so that the restarted game loads them from its save.
  Game().progress.startOhManVisiting = true;
  Game().dailyNums.isContracted = Game().dailyNums.isSigned = true;
  driver.Quit();
  driver.Start();
  driver.Wait(1);
}

void BringTaskNear(Driver&, Arguments arguments) {
  ProgressInfo& progress = Game().progress;
  // Leaves the wanted task next in line. With 3 slots, `task 10` gives first = 7: tasks 1 to 6
  // count as finished, and 7, 8 and 9 fill the slots, ready to claim.
  const int first = Whole(arguments, 0) - std::ssize(progress.currentTask);
  for (int id = 1; id < first; ++id) AddOnce(progress.finishedTask, id);
  for (int slot = 0; slot < std::ssize(progress.currentTask); ++slot) {
    progress.SetCurrentTask(slot, first + slot, false);
    AddOnce(progress.TaskReadyToClaimed, first + slot);
  }
}

void Rewind(Driver& driver, Arguments arguments) {
  Service<Lifecycle>().SetPaused(true);
  // A negative skip turns the clock back, and the pause around it makes the change look like an
  // absence.
  driver.Skip(-ToNumber(arguments[0]));
  Service<Lifecycle>().SetPaused(false);
}

// The tour comes first, as it does for a player: it needs the park that it was written for.
void LateGame(Driver& driver, Arguments arguments) {
  FinishTutorial(driver, arguments);
  UnlockAll();
  GainEverything();
  Settle(driver);
}

}  // namespace

std::vector<Command> StagingCommands() {
  // The two numbers are the fewest and the most words a command takes, so handlers can read their
  // required words unchecked. As lategame allows none, it leaves no section undone.
  return {
      {"give", 2, 3, Give},
      {"reward", 0, Command::kAny, Reward},
      {"show", 2, 2, Show},
      {"unlock", 1, 1, Unlock},
      {"lategame", 0, 0, LateGame},
      {"button", 1, 2,
       [](Driver&, Arguments words) {
         ShowScreenButton(Named<OnScreenDynamicBtn>(words[0]), Whole(words, 1));
       }},
      {"built", 1, 1,
       [](Driver&, Arguments words) {
         const int index = Whole(words, 0);
         Game().progress.timedBuildingProgress[index] = {index, TimedBuidingState::Built};
       }},
      {"settled", 0, Command::kAny,
       [](Driver& driver, Arguments untaught) {
         FinishTutorial(driver, untaught);
         Settle(driver);
       }},
      {"task", 1, 1, BringTaskNear},
      {"rewind", 1, 1, Rewind},
  };
}

}  // namespace orv
