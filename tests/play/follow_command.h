#pragma once

#include "tests/play/driver/driver.h"

namespace orv {

// `follow [SECTION [STEP]]`: goes through the tutorial as a new player would, by the screen alone.
Command FollowCommand();

}  // namespace orv
