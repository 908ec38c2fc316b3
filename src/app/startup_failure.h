#pragma once

#include <string>

namespace orv {

// Covers the screen with why the game cannot start. When the player closes it, or after a while, the game
// quits by throwing the cause, so that the program ends as a failure.
void ShowStartupFailure(const std::string& cause);

}  // namespace orv
