#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace CLI {
class App;
}

namespace orv {

// What the command line says, for the game and for the play driver alike. Empty means "not given".
struct LaunchOptions {
  std::string dataDir;
  std::string profile;
  std::string lang;  // "zh" or "en"
  std::string now;   // local time, as 2030-01-01T10:00:00; the play driver always has one
  std::optional<uint64_t> seed;
  std::optional<Vec2> size;
};

// Fills `options`; `addOptions` may declare more. Gives the exit status when the program should end instead,
// having printed the help or the fault.
std::optional<int> ParseLaunchOptions(int argc, const char* const* argv, const std::string& description,
                                      LaunchOptions& options,
                                      const std::function<void(CLI::App&)>& addOptions = {});

}  // namespace orv
