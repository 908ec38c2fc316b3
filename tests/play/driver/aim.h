#pragma once

// Turns a script's target, a path or "X,Y" from the top left, into a point of the screen.

#include <string_view>

#include "engine/base/math.h"

namespace orv {

class Driver;

// A point where the target really takes a press, after scrolling or moving the camera to it. Throws when
// there is none, naming what is in the way.
Vec2 AimPress(Driver& driver, std::string_view target);
// The middle of the target as it lies now.
Vec2 AimAt(std::string_view target);

}  // namespace orv
