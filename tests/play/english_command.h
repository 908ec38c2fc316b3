#pragma once

#include "tests/play/driver/driver.h"

namespace orv {

// `english [PATH]`: fails when a shown text, in a window or in the park, below PATH or anywhere, holds
// Chinese. Only what the player typed may: the fields being typed in and the names given to assembled toys.
Command EnglishCommand();

}  // namespace orv
