#pragma once

#include "tests/play/driver/driver.h"

namespace orv {

// Makes the gesture that a new player would make now: the tutorial hand's, or one of the habits that anyone
// has. False when there is none.
bool MakeNextGesture(Driver& driver);

// `follow [SECTION [STEP]]`: goes through the tutorial as a new player would, by the screen alone.
Command FollowCommand();

}  // namespace orv
