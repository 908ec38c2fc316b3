/*
 * Binds the general driver to this game by gathering its commands and the callbacks that start it,
 * move its clock and aim its camera. The handlers and callbacks share one Run through a shared
 * pointer, so the clock, the advertisement outcome and the mark survive when the engine is
 * replaced. A command such as `opening` sets a flag in the Run and asks the driver to start, and
 * Run::Start reads and clears that flag. Commands report a failure by throwing.
 */
#include "tests/play/driven_orvessa.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/game_root.h"
#include "core/services/house_ads.h"
#include "engine/base/format.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "state/game_manager.h"
#include "state/save_load_manager.h"
#include "tests/play/english_command.h"
#include "tests/play/fit_command.h"
#include "tests/play/follow_command.h"
#include "tests/play/monkey_command.h"
#include "tests/play/park_commands.h"
#include "tests/play/staging_commands.h"
#include "tests/support/virtual_clock.h"
#include "world/camera_move.h"
#include "world/world_manager.h"

namespace orv {
namespace {

// What outlasts a restart of the game.
struct Run {
  VirtualClock clock;
  AdOutcome adOutcome = AdOutcome::Play;
  bool fromOpening = false;
  bool secondCopy = false;
  std::string marked = "{}";  // the state at the last `mark`, as JSON

  void Start(const LaunchOptions& options) {
    // The clock goes in first, since the scene started below may already read the time.
    clock.Install(options.now);
    // The flag is cleared as it is read, so `second` affects one start and a later restart is an
    // ordinary one. The same holds for `opening`.
    if (std::exchange(secondCopy, false)) {
      GameRoot::ShowFolderInUse(options);
    } else {
      (std::exchange(fromOpening, false) ? GameRoot::StartInOpeningScene
                                         : GameRoot::StartInMainScene)(options);
    }
    // Set again after each start, so that the outcome chosen with `ad` outlasts a restart.
    Service<HouseAds>().outcome = adOutcome;
  }
};

// The whole word must be a number that fits an int: "12" and "-3" are taken, while "12a", "+5" and
// an empty word give nothing.
std::optional<int> ToInt(std::string_view word) {
  int number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  return error == std::errc() && end == word.end() ? std::optional(number) : std::nullopt;
}

void Open(Driver& driver, Arguments arguments) {
  const std::optional<int> number = ToInt(arguments[0]);
  const auto type = number ? EnumFromInt<WindowType>(*number) : ParseEnum<WindowType>(arguments[0]);
  if (!type) throw std::runtime_error("no such window type");
  const auto parameter = [&](size_t index) {
    // A parameter left out counts as 0, but one that is given and is not a number stops the
    // command.
    const std::optional<int> value = index < arguments.size() ? ToInt(arguments[index]) : 0;
    if (!value) throw std::runtime_error("a parameter must be a whole number");
    return *value;
  };
  EventManager::OnSendEvent(EventCode::OpenBaseWindow, {*type, parameter(1), parameter(2)});
  driver.Step();
}

AdOutcome ToOutcome(const std::string& word) {
  const std::map<std::string, AdOutcome> outcomes = {{"play", AdOutcome::Play},
                                                     {"reward", AdOutcome::Reward},
                                                     {"close", AdOutcome::Close},
                                                     {"fail", AdOutcome::Fail},
                                                     {"none", AdOutcome::None}};
  // Checked before the lookup, so that a mistyped word is answered with the words allowed.
  if (!outcomes.contains(word)) throw std::runtime_error("expected play, reward, close, fail or none");
  return outcomes.at(word);
}

// The value at a path of names and indices joined by dots; null when there is none.
const nlohmann::json* Find(const nlohmann::json& root, std::string_view path) {
  const nlohmann::json* value = &root;
  // The start moves past the end after the last name: for "a.b" it is 0, then 2, then 4, which
  // ends the loop. A trailing dot asks for an empty name.
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('.', start), path.size());
    const std::string name(path.substr(start, end - start));
    start = end + 1;
    // Digits are an index only inside an array; in an object they are looked up as a key like
    // other names.
    const std::optional<int> index = value->is_array() ? ToInt(name) : std::nullopt;
    if (index && *index >= 0 && std::cmp_less(*index, value->size())) {
      value = &(*value)[static_cast<size_t>(*index)];
    } else if (value->is_object() && value->contains(name)) {
      value = &(*value)[name];
    } else {
      return nullptr;
    }
  }
  return value;
}

std::string Shown(const nlohmann::json* value) {
  // A string is shown without the quotes that dump would add, so a script can write it bare.
  return !value ? "absent" : value->is_string() ? value->get<std::string>() : value->dump();
}

// The live state as the save's JSON. With a path, only the value there, which must then read as the value
// given, if one is; a value with a sign is the change since `mark`. `+0` also holds a value that is not a
// number, such as the toys held, to what it was at the mark, whatever that was.
void State(Driver&, Arguments arguments, const nlohmann::json& marked) {
  const std::string json = SaveLoadManager::StateAsJson();
  if (arguments.empty()) return static_cast<void>(std::puts(json.c_str()));
  const nlohmann::json root = nlohmann::json::parse(json);
  const nlohmann::json* value = Find(root, arguments[0]);
  const std::string shown = Shown(value);
  if (arguments.size() == 1) return static_cast<void>(std::puts(shown.c_str()));
  const std::string expected = JoinWords(arguments.subspan(1));
  // The sign decides the meaning: "-1" asks for one less than at the mark, not for the value -1.
  if (expected.starts_with('+') || expected.starts_with('-')) {
    const nlohmann::json* before = Find(marked, arguments[0]);
    const bool numbers = value && before && value->is_number_integer() && before->is_number_integer();
    // Two null pointers are equal, so a value that is absent now and was absent at the mark counts
    // as unchanged. With one of them null it has changed.
    const bool same = value && before ? *value == *before : value == before;
    // Unless both sides are whole numbers, only "+0" can hold, and only when nothing changed. A
    // count that was absent at the mark and is 1 now therefore fails both "+0" and "+1".
    if ((!numbers && expected != "+0") || (!numbers && !same))
      throw std::runtime_error(Format("it is {}, and was {} at the mark", shown, Shown(before)));
    if (!numbers) return;
    const int64_t change = value->get<int64_t>() - before->get<int64_t>();
    // The plus is cut off before parsing and a minus is kept: money going from 10 to 15 gives a
    // change of 5, which "+5" matches.
    if (change != ToNumber(expected.starts_with('+') ? expected.substr(1) : expected))
      throw std::runtime_error(Format("it changed by {}", change));
    return;
  }
  if (shown != expected) throw std::runtime_error(Format("it is {}", shown));
}

void BringIntoView(Node& target) {
  // Without a park there is no park camera to move, and the target stays where it is.
  if (FindPark()) ParkCamera().JumpTo(target.WorldPosition());
}

std::vector<Command> GameCommands(const std::shared_ptr<Run>& run) {
  return {
      {"open", 1, 3, Open},
      {"ad", 1, 1,
       [run](Driver&, Arguments arguments) {
         // Stored twice: the service uses it from now on, and the Run hands it back at the next
         // start.
         Service<HouseAds>().outcome = run->adOutcome = ToOutcome(arguments[0]);
       }},
      {"state", 0, Command::kAny,
       [run](Driver& driver, Arguments arguments) {
         // Before the first `mark` this is an empty object, so each path then counts as absent at
         // the mark.
         State(driver, arguments, nlohmann::json::parse(run->marked));
       }},
      {"mark", 0, 0, [run](Driver&, Arguments) { run->marked = SaveLoadManager::StateAsJson(); }},
      {"opening", 0, 0,
       [run](Driver& driver, Arguments) {
         // Must be set before the driver starts, because the start callback reads it during that
         // call.
         run->fromOpening = true;
         driver.Start();
       }},
      {"second", 0, 0,
       [run](Driver& driver, Arguments) {
         run->secondCopy = true;
         driver.Start();
       }},
      {"spoil", 1, 1, [](Driver&, Arguments file) { ReplaceFile(DataPath(file[0]), "spoilt"); }},
  };
}

}  // namespace

DrivenGame DrivenOrvessa() {
  // Made anew at each call, so two driven games share no clock, mark or flags.
  const auto run = std::make_shared<Run>();
  std::vector<Command> commands = GameCommands(run);
  for (Command& command : StagingCommands()) commands.push_back(std::move(command));
  AddParkCommands(commands);
  commands.push_back(FollowCommand());
  commands.push_back(EnglishCommand());
  commands.push_back(FitCommand());
  // The monkey gets a setter instead of the Run; like `ad`, it keeps the service and the Run in
  // step.
  commands.push_back(
      MonkeyCommand([run](AdOutcome outcome) { Service<HouseAds>().outcome = run->adOutcome = outcome; }));
  return {.start = [run](const LaunchOptions& options) { run->Start(options); },
          .advanceClock = [run](double seconds) { run->clock.Advance(seconds); },
          .bringIntoView = BringIntoView,
          .commands = std::move(commands)};
}

}  // namespace orv
