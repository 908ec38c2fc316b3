/*
 * Runs a script against a game, from the command line to the exit status. RunDriver parses the
 * options, prepares and locks the data folder, and hands the script to Play, which starts a Driver
 * and executes the lines one by one until the script ends or the game no longer runs. Faults in
 * options, script or game travel as exceptions: Play adds the source and line number, and
 * RunDriver logs the message and returns failure.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/base/format.h"
#include "engine/platform/files.h"
#include "engine/platform/log_output.h"
#include "tests/play/driver/commands.h"
#include "tests/play/driver/log_watch.h"

namespace orv {
namespace {

constexpr std::string_view kOptionsLine = "# options:";

struct DriverOptions {
  LaunchOptions launch{.now = "2030-01-01T10:00:00", .seed = 1};
  std::string notch = "0";
  std::string from;
  std::string leave = "kill";
  std::string texts;
  std::string script;
  bool wholeFrames = false;
  bool checkFrames = false;

  // A returned status means that the program should end with it at once; without one the run goes
  // on. It may be called twice on the same object, and later values then replace earlier ones.
  std::optional<int> Parse(const std::vector<const char*>& words) {
    return ParseLaunchOptions(
        static_cast<int>(words.size()), words.data(), "Plays the game off screen, from a script", launch,
        {{"--now", "Local time to start at, like " + launch.now, &launch.now},
         {"--notch", "Pixels that a notch hides at the top", &notch},
         {"--from", "A data folder to play on a fresh copy of", &from},
         {"--leave", "How `leave` closes the game: kill or quit", &leave},
         {"--texts", "A file to which each shot appends the texts shown", &texts},
         {"--whole-frames", "Draw every frame whole, keeping nothing", nullptr, &wholeFrames},
         {"--check-frames", "Draw every frame, and fail where it differs from the same drawn whole", nullptr,
          &checkFrames},
         {"script", "File of commands; standard input without one", &script}});
  }

  bool FromFile() const { return !script.empty() && script != "-"; }
};

// Takes the options of the script's first line, and lets the command line overrule them.
std::optional<int> ParseOptions(std::vector<const char*> words, DriverOptions& options, std::ifstream& file) {
  // This first pass is needed to learn the script's name.
  if (const auto status = options.Parse(words); status || !options.FromFile()) return status;
  file.open(options.script);
  if (!file) throw FileError("open", options.script);
  // Peeking takes nothing from the file, so a first line that is a command is left for Play.
  if (file.peek() != '#') return std::nullopt;
  std::string line;
  std::getline(file, line);
  // The line's end stays, so that the line is counted. A pipe could not be rewound any further.
  if (!file.eof()) file.unget();
  if (!line.starts_with(kOptionsLine)) return std::nullopt;
  const std::vector<std::string> own = SplitWords(line.substr(kOptionsLine.size()));
  // The script's words go in behind the program's name, back to front so that they keep their
  // order. With "--notch 80" in the script and "--notch 0" on the command line, the latter comes
  // second and wins. The pointers lead into `own`, which must live until Parse returns.
  for (auto word = own.rbegin(); word != own.rend(); ++word) words.insert(words.begin() + 1, word->c_str());
  return options.Parse(words);
}

// Expects at least one word, the command's name. Where two commands share a name, the earlier in
// the list runs.
void Execute(Driver& driver, const std::vector<Command>& commands, Arguments words) {
  const auto command = std::ranges::find(commands, words.front(), &Command::name);
  if (command == commands.end()) throw std::runtime_error("no such command");
  const Arguments arguments = words.subspan(1);
  if (arguments.size() < command->minArguments) throw std::runtime_error("too few arguments");
  if (arguments.size() > command->maxArguments) throw std::runtime_error("too many arguments");
  command->run(driver, arguments);
  std::fflush(stdout);
}

void Play(std::istream& script, const DriverOptions& options, const DrivenGame& game) {
  // A .play file is a test, and so also answers for what the game logs.
  const bool strict = options.script.ends_with(".play");
  LogWatch watch;
  std::vector<Command> commands = game.commands;
  // The engine's commands follow the game's, so a game can replace one by using its name.
  std::ranges::move(EngineCommands(), std::back_inserter(commands));
  commands.push_back(
      {"allow", 1, Command::kAny, [&](Driver&, Arguments text) { watch.Allow(JoinWords(text)); }});
  // Runs the rest of its words as a command if the game is left in the named way: "when quit shot
  // a" does nothing while leaveInOrder is false. The list is captured by reference, so commands
  // added later are found too.
  commands.push_back({"when", 2, Command::kAny, [&](Driver& driver, Arguments words) {
                        if (words[0] != "kill" && words[0] != "quit")
                          throw std::runtime_error("expected kill or quit");
                        if ((words[0] == "quit") == driver.leaveInOrder)
                          Execute(driver, commands, words.subspan(1));
                      }});

  Driver driver(game, options.launch, static_cast<float>(ToNumber(options.notch)));
  if (options.leave != "kill" && options.leave != "quit")
    throw std::runtime_error("--leave takes kill or quit");
  driver.leaveInOrder = options.leave == "quit";
  driver.textsFile = options.texts;
  if (options.wholeFrames) driver.keeping = Keeping::Without("all");
  driver.checkFrames = options.checkFrames;
  driver.Start();
  std::string line;
  // A script may close the game for good; the lines after that are not run. Blank lines are still
  // counted, which keeps the numbers in errors right.
  for (int number = 1; driver.Running() && std::getline(script, line); ++number) {
    try {
      const std::vector<std::string> words = SplitWords(line);
      if (words.empty()) continue;
      Execute(driver, commands, words);
      // An `allow` leaves the alarms waiting, so that several at the top of a script can excuse
      // what the game logged while starting.
      if (strict && words.front() != "allow") watch.Check();
    } catch (const std::exception& error) {
      const std::string source = options.FromFile() ? options.script : "standard input";
      throw std::runtime_error(Format("{}, line {}: {}: {}", source, number, line, error.what()));
    }
  }
  // A failed read ends the loop just as the end of the script does, and must not pass for it.
  if (script.bad()) throw FileError("read", options.script);
  if (driver.checkFrames)
    Log(
        Format("{} frames checked: the most that one drawn with what is kept differed from it drawn whole "
               "was {}/255",
               driver.checkedFrames, driver.mostApart));
  // Catches what is still waiting, as when a script holds nothing but `allow` lines.
  if (strict) watch.Check();
}

}  // namespace

int RunDriver(int argc, const char* const* argv, const DrivenGame& game) {
  const ConsoleLog console;
  try {
    DriverOptions options;
    std::ifstream file;
    if (const auto status = ParseOptions({argv, argv + argc}, options, file)) return *status;
    // Declared out here so that the folder lasts until Play is done.
    std::optional<TemporaryFolder> fresh;
    // This must come before an empty dataDir is filled in below, after which the two cases look
    // alike. It also means that a copy goes into a fresh folder.
    if (!options.from.empty() && !options.launch.dataDir.empty())
      throw std::runtime_error("--from and --data-dir exclude each other");
    if (options.launch.dataDir.empty()) options.launch.dataDir = fresh.emplace().Path();
    // A kept save stays as it is, whatever the script does to its copy.
    if (!options.from.empty())
      std::filesystem::copy(options.from, options.launch.dataDir, std::filesystem::copy_options::recursive);
    const FolderLock lock(options.launch.dataDir);
    Play(options.FromFile() ? file : std::cin, options, game);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogError(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace orv
