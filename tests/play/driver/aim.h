#pragma once

// Turns a script's target, a path or "X,Y" from the top left, into a point of the screen, and touches it.

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace orv {

class Driver;
class Node;

inline constexpr int kFinger = 0;

// A point where the target really takes a press, after scrolling or moving the camera to it. Throws when
// there is none, naming what is in the way.
Vec2 AimPress(Driver& driver, std::string_view target);
// The same for a path, but gives nothing instead of throwing.
std::optional<Vec2> TryAimPress(Driver& driver, std::string_view path);
// The same for one node.
std::optional<Vec2> TryAimPress(Driver& driver, Node& node);
// The middle of the target as it lies now.
Vec2 AimAt(std::string_view target);

// Puts the finger down, moves it evenly and lifts it.
void Stroke(Driver& driver, Vec2 from, Vec2 to, double seconds);

}  // namespace orv
