#pragma once

#include "tests/play/driver/driver.h"

namespace orv {

// `fits [PATH]`: fails when a shown text, below PATH or anywhere, is wider or taller than its box, or when a
// text of the interface runs off the screen.
Command FitCommand();

}  // namespace orv
