#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer_handler.h"

namespace orv {

// Delivers one pointer at a time to the scene's handlers. Further fingers are only for pinching, so that two
// buttons are never pressed at once.
class PointerRouter {
 public:
  void Press(const Pointer& pointer);
  // Each frame while it is held: the scene may move under a resting finger.
  void Follow(const Pointer& pointer);
  void Release(const Pointer& pointer);
  // True when the interface took the wheel.
  static bool Scroll(Vec2 pixel, float notches);

 private:
  using Handlers = std::vector<Ref<PointerHandler>>;

  PointerEvent Describe(const Pointer& pointer);
  void Hover(Node* hit, const PointerEvent& event);
  void BeginDrag(const Pointer& pointer, PointerEvent event);

  std::optional<int> pointerId_;
  Vec2 last_{0, 0};
  Ref<Node> hit_, pressedNode_;
  Handlers pressed_, overhearing_, hovered_;
  Ref<PointerHandler> dragged_;
  bool dragDecided_ = false;
};

}  // namespace orv
