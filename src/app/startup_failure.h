#pragma once

#include <exception>

namespace orv {

// Covers the screen with why the game cannot start, in the profile's language as far as the tables could be
// read: the folder that another copy holds, or the file that cannot be read, with what the player can do
// about it. A cause that names neither is shown as it stands. When the player closes it (its button, Return
// or Escape), or after a while, the game quits by throwing the cause, so that the program ends as a failure.
void ShowStartupFailure(const std::exception& cause);

}  // namespace orv
