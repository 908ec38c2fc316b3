/*
 * Reads the command line with CLI11 into the caller's options, then gives the current Engine its
 * data folder and seeds. Parsing only fills the objects passed in. Applying them goes through the
 * Engine's services, so it needs an Engine to be current.
 */
#include "engine/platform/launch_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "engine/base/dice.h"
#include "engine/engine.h"
#include "engine/platform/folders.h"

namespace orv {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
constexpr int kUsageStatus = 2;

Vec2 ParseSize(const std::string& text) {
  int width = 0;
  int height = 0;
  char rest = 0;
  // The match must stop at two items: "540x960" gives 2, while "540x960p" also fills `rest` and
  // gives 3. Five digits at most keep each number within an int.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
      std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
    throw CLI::ValidationError("--size", "expected a size like 540x960, not " + text);
  }
  return Vec2(width, height);
}

}  // namespace

std::optional<int> ParseLaunchOptions(int argc, const char* const* argv, const std::string& description,
                                      LaunchOptions& options, const std::vector<ExtraOption>& extras) {
  CLI::App app(description);
  // A repeated option takes its last value. Options copy these defaults when they are added, so
  // this comes first.
  app.option_defaults()->take_last();
  app.add_option("--data-dir", options.dataDir, "Folder of the save, the preferences and the log")
      ->type_name("DIR");
  app.add_option("--profile", options.profile, "Build profile to run with")->type_name("NAME");
  app.add_option("--lang", options.lang, "Language")->check(CLI::IsMember({"zh", "en"}));
  app.add_option("--seed", options.seed, "Seed of the dice")->type_name("N");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Size of the window")
      ->type_name("WxH");
  app.add_flag("--simulate", options.simulate, "Let the play-testing bot play, where the profile allows it");
  for (const ExtraOption& extra : extras) {
    if (extra.flag) {
      app.add_flag(extra.name, *extra.flag, extra.help);
    } else {
      app.add_option(extra.name, *extra.value, extra.help);
    }
  }
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with status 0. Every other one ends with
    // the same usage status.
    return app.exit(error) == 0 ? 0 : kUsageStatus;
  }
}

void ApplyLaunchOptions(const LaunchOptions& options) {
  Service<Folders>().data = options.dataDir;
  const uint64_t seed = options.seed ? *options.seed : std::random_device()();
  Random().Seed(seed);
  // The complement gives the second dice another sequence, which the same seed still repeats.
  CosmeticRandom().Seed(~seed);
}

}  // namespace orv
