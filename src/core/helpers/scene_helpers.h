#pragma once

#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace orv {

namespace AllExtension {

// Nodes already ignore a state they are in.
inline void SetActive_Check(Node& node, bool isActive) {
  node.SetActive(isActive);
}

}  // namespace AllExtension

namespace FunctionScript {

// Whether the interface lies under the pointer, so that the park should ignore it.
inline bool IsCursorOnUI() {
  return HitUi(TheInput().Position()) != nullptr;
}

}  // namespace FunctionScript
}  // namespace orv
