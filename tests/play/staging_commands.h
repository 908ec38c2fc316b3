#pragma once

#include <vector>

#include "tests/play/driver/driver.h"

namespace orv {

// Commands that set a scene for a script, where playing up to it would take hours.
std::vector<Command> StagingCommands();

}  // namespace orv
