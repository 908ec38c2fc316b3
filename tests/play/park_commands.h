#pragma once

#include "tests/play/driver/driver.h"

namespace orv {

// Adds the commands that stage what the park would otherwise show only by chance, or after a long time.
void AddParkCommands(std::vector<Command>& commands);

}  // namespace orv
