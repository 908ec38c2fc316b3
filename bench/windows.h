#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/enums/window_type.h"

namespace orv {

// A window or pop-out of the game, and the event that brings it up in a late game.
struct Opening {
  std::string name;
  WindowType type;
  std::function<void()> open;
};

// Every full window, and the pop-outs that need nothing on screen before them.
const std::vector<Opening>& Openings();

// Whether the window or pop-out is on screen.
bool IsShown(const Opening& opening);

// Closes whatever full windows and pop-outs are open.
void CloseEverything();

}  // namespace orv
