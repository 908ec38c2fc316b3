// Plays whole games on the shipped tables, one a seed, and prints how the game paces itself. With --check it
// fails when a measure is out of bounds; with --late-save it keeps the folder of a game played that far.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "tests/pacing/simulated_player.h"

namespace orv {
namespace {

constexpr int kIdleLimit = 120;
constexpr int kFeaturesBy = 4;
constexpr int kEarliestEnd = 20, kLatestEnd = 45;
constexpr int64_t kCounterLimit = 2147483647 / 10;  // "near" is within a factor of ten
constexpr int kNoAdLastDay = 120;

struct Run {
  PaceMeasures withAds, withoutAds;
};

PaceMeasures PlayOnce(PlayStyle style) {
  TemporaryFolder folder;
  SimulatedPlayer player(style, folder.Path(), "dev");
  return player.Play();
}

struct Row {
  const char* name;
  std::function<std::optional<double>(const Run&)> value;
  std::function<bool(double)> holds;
};

std::optional<double> Days(const std::optional<int>& day) {
  return day ? std::optional<double>(*day) : std::nullopt;
}

// Each of the four ends, not only the last of them, falls in the window.
bool InWindow(double day) {
  return day >= kEarliestEnd && day <= kLatestEnd;
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows{
      {"longest idle in the first 30 min (s)", [](const Run& r) { return r.withAds.longestIdleSeconds; },
       [](double v) { return v <= kIdleLimit; }},
      {"all feature windows open (day)", [](const Run& r) { return Days(r.withAds.featuresOpen); },
       [](double v) { return v <= kFeaturesBy; }},
      {"seconds with all three tasks blocked", [](const Run& r) { return r.withAds.blockedSlotSeconds; },
       [](double v) { return v == 0; }},
      {"all series unlocked (day)", [](const Run& r) { return Days(r.withAds.seriesUnlocked); }, InWindow},
      {"all houses built (day)", [](const Run& r) { return Days(r.withAds.housesBuilt); }, InWindow},
      {"all tasks done (day)", [](const Run& r) { return Days(r.withAds.tasksDone); }, InWindow},
      {"rating 9 (day)", [](const Run& r) { return Days(r.withAds.topRating); }, InWindow},
      {"all four done (day)", [](const Run& r) { return Days(r.withAds.Finished()); }, InWindow},
      {"no advertisements: all tasks done (day)", [](const Run& r) { return Days(r.withoutAds.tasksDone); },
       [](double) { return true; }},
      {"largest counter", [](const Run& r) { return static_cast<double>(r.withAds.largestCounter); },
       [](double v) { return v < kCounterLimit; }},
  };
  return rows;
}

// Prints min, median and max of each row; false when a value breaks a bound or is missing.
bool Report(const std::vector<Run>& runs) {
  bool holds = true;
  std::printf("| over %zu seeds | min | median | max |\n|---|---|---|---|\n", runs.size());
  for (const Row& row : Rows()) {
    std::vector<double> values;
    int missing = 0;
    for (const Run& run : runs) {
      if (const auto value = row.value(run)) {
        values.push_back(*value);
        holds = holds && row.holds(*value);
      } else {
        ++missing;
      }
    }
    holds = holds && missing == 0;
    std::ranges::sort(values);
    if (values.empty()) {
      std::printf("| %s | never | never | never |\n", row.name);
      continue;
    }
    std::printf("| %s | %.0f | %.0f | %.0f |%s\n", row.name, values.front(), values[values.size() / 2],
                values.back(), missing ? Format(" never in {} runs", missing).c_str() : "");
  }
  return holds;
}

int WriteLateSave(const std::string& folder, int day) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    SimulatedPlayer player({.seed = 1}, std::filesystem::absolute(folder).string(), "dev");
    player.Play(day);
    player.Quit();
  }
  std::filesystem::remove_all(std::filesystem::path(folder) / "Temp");
  std::printf("wrote the game of day %d to %s\n", day, folder.c_str());
  return 0;
}

int Main(int argc, char** argv) {
  CLI::App app{"Plays whole games through the rules and measures their pace."};
  int firstSeed = 1, seeds = 3, lateDay = 28;
  bool check = false;
  std::string lateSave;
  app.add_option("--first-seed", firstSeed);
  app.add_option("--seeds", seeds, "how many games, one a seed");
  app.add_flag("--check", check, "fail when a measure is out of bounds");
  app.add_option("--late-save", lateSave, "write the data folder of a game played to --late-day, and stop");
  app.add_option("--late-day", lateDay);
  CLI11_PARSE(app, argc, argv);
  // Red lines are faults of the rules or the tables: the first few are shown, and any fails the check.
  int faults = 0;
  const LogSink sink([&faults](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && ++faults <= 5)
      std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
  });

  if (!lateSave.empty()) return WriteLateSave(lateSave, lateDay);
  std::vector<Run> runs;
  for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    runs.push_back(
        {PlayOnce({.seed = seed}), PlayOnce({.seed = seed, .adShare = 0, .lastDay = kNoAdLastDay})});
  }
  const bool holds = Report(runs) && faults == 0;
  if (faults > 0) std::printf("%d red lines in the log\n", faults);
  return check && !holds ? 1 : 0;
}

}  // namespace
}  // namespace orv

int main(int argc, char** argv) {
  try {
    return orv::Main(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
