#pragma once

#include <functional>
#include <string>

#include "engine/platform/launch_options.h"

namespace orv {

// Builds the game inside a fresh Engine whose folders, screen and dice are set; called again on a restart.
// What it builds must be services or nodes. It may throw: the text is logged and the program
// ends.
using StartGame = std::function<void(const LaunchOptions&)>;

// The whole of `main`: reads the options, locks the data folder, opens the log and the window, and runs the
// game until it quits. Gives the exit status. When another copy holds the data folder, `inUse` runs in the
// window instead of `start`, and nothing in the folder is touched; it should tell the player and quit, and
// the program ends as a failure.
int RunOnDesktop(int argc, const char* const* argv, const std::string& title, const StartGame& start,
                 const StartGame& inUse = {});

}  // namespace orv
