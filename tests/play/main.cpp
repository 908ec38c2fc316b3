// The play driver for Orvessa: the engine's driver, with the game's clock and its own commands.

#include <charconv>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "app/game_root.h"
#include "core/services/house_ads.h"
#include "state/game_manager.h"
#include "state/save_load_manager.h"
#include "tests/play/driver/driver.h"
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

  void Start(const LaunchOptions& options) {
    clock.Install(options.now);
    (std::exchange(fromOpening, false) ? GameRoot::StartInOpeningScene : GameRoot::StartInMainScene)(options);
    Service<HouseAds>().outcome = adOutcome;
  }
};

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
  if (!outcomes.contains(word)) throw std::runtime_error("expected play, reward, close, fail or none");
  return outcomes.at(word);
}

void BringIntoView(Node& target) {
  if (FindPark()) ParkCamera().JumpTo(target.WorldPosition());
}

std::vector<Command> GameCommands(Run& run) {
  return {
      {"open", 1, 3, Open},
      {"ad", 1, 1,
       [&run](Driver&, Arguments arguments) {
         Service<HouseAds>().outcome = run.adOutcome = ToOutcome(arguments[0]);
       }},
      {"state", 0, 0, [](Driver&, Arguments) { std::puts(SaveLoadManager::StateAsJson().c_str()); }},
      {"opening", 0, 0,
       [&run](Driver& driver, Arguments) {
         run.fromOpening = true;
         driver.Start();
       }},
  };
}

}  // namespace
}  // namespace orv

int main(int argc, char** argv) {
  using namespace orv;
  Run run;
  std::vector<Command> commands = GameCommands(run);
  for (Command& command : StagingCommands()) commands.push_back(std::move(command));
  AddParkCommands(commands);
  commands.push_back(FollowCommand());
  commands.push_back(
      MonkeyCommand([&run](AdOutcome outcome) { Service<HouseAds>().outcome = run.adOutcome = outcome; }));
  return RunDriver(argc, argv,
                   {.start = [&run](const LaunchOptions& options) { run.Start(options); },
                    .advanceClock = [&run](double seconds) { run.clock.Advance(seconds); },
                    .bringIntoView = BringIntoView,
                    .commands = std::move(commands)});
}
