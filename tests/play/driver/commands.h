#pragma once

#include "tests/play/driver/driver.h"

namespace orv {

// The commands that need to know nothing about the game.
std::vector<Command> EngineCommands();

}  // namespace orv
