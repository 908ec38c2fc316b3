#pragma once

#include <string>

namespace orv {

// What stopped the start, which says what the player can do.
enum class StartupFault {
  Unreadable,  // a file that the cause names
  InUse,       // another copy holds the data folder that the cause names
};

// Covers the screen with why the game cannot start, in the profile's language as far as the tables could be
// read. When the player closes it, or after a while, the game quits by throwing the cause, so that the
// program ends as a failure.
void ShowStartupFailure(const std::string& cause, StartupFault fault = StartupFault::Unreadable);

}  // namespace orv
