#pragma once

#include "tests/play/driver/driver.h"

namespace orv {

// The engine's driver for Orvessa: the game's clock, and all its own commands.
DrivenGame DrivenOrvessa();

}  // namespace orv
