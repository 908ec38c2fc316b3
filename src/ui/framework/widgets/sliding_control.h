#pragma once

#include "engine/input/pointer_handler.h"

namespace orv {

// Turns a quick swipe over its node, or over a button below that, into one of four actions.
class SlidingControl : public PointerHandler {
 public:
  SlidingControl(bool horizontal, bool vertical) : isHorizontal(horizontal), isVertical(vertical) {}

  bool isHorizontal;
  bool isVertical;
  Action slideUpAct, slideDownAct, slideLeftAct, slideRightAct;
  // Turn off where a press below it starts a drag of its own, which must not count as a swipe too.
  bool overhears = true;

  bool Overhears() const override { return overhears; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  Action ActionFor(Vec2 travel) const;

  Vec2 downPos{0, 0};
  double downTime_ = 0;
};

}  // namespace orv
