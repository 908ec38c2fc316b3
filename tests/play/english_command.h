#pragma once

#include "tests/play/driver/driver.h"

namespace orv {

// `english [PATH]`: fails when a shown text of the interface, below PATH or anywhere, holds Chinese that is
// not a name, a story or a dialogue of the tables.
Command EnglishCommand();

}  // namespace orv
