#pragma once

#include "engine/base/math.h"

namespace orv {

class Node;

// Points are screen pixels; each of these gives null when there is nothing.

// The front-most node of the interface that stops a press there.
Node* HitUi(Vec2 pixel);
// The node of the front-most collider there.
Node* HitWorld(Vec2 pixel);
// The interface first, then the world.
Node* Hit(Vec2 pixel);
// The node, from `hit` upwards, whose handlers would get the press.
Node* PressTarget(Node* hit);

}  // namespace orv
