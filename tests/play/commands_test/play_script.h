#pragma once

#include <string>

#include "tests/play/driver/driver.h"

namespace orv {

// Plays a script on a new game, as a `.play` test does, and returns the driver's exit status.
int PlayScript(const std::string& script, const DrivenGame& game);

}  // namespace orv
