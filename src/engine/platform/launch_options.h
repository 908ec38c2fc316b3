#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace orv {

// What the command line says, for the game and for the play driver alike. Empty means "not given".
struct LaunchOptions {
  std::string dataDir;
  std::string profile;
  std::string lang;  // "zh" or "en"
  std::string now;   // local time, as 2030-01-01T10:00:00; the play driver always has one
  std::optional<uint64_t> seed;
  std::optional<Vec2> size;
  bool simulate = false;  // the play-testing bot plays, where the profile allows it
};

// An option that only one program has. A name without dashes is a positional argument; one with a flag
// instead of a value takes none.
struct ExtraOption {
  std::string name;
  std::string help;
  std::string* value;
  bool* flag = nullptr;
};

// Fills `options` and the extras. Gives the exit status when the program should end instead,
// having printed the help or the fault.
std::optional<int> ParseLaunchOptions(int argc, const char* const* argv, const std::string& description,
                                      LaunchOptions& options, const std::vector<ExtraOption>& extras = {});

// Gives a fresh Engine its data folder and seeds its dice, at random when no seed was given.
void ApplyLaunchOptions(const LaunchOptions& options);

}  // namespace orv
