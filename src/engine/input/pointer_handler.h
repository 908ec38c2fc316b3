#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace orv {

struct PointerEvent {
  Vec2 position{0, 0};  // on the canvas
  Vec2 delta{0, 0};     // since the last event, on the canvas
  Vec2 pixel{0, 0};     // on the screen
  bool moved = false;   // has strayed beyond the slop of a shaky tap
  // The press ends without being let go: the game paused, or a scroll view took it over.
  bool cancelled = false;
};

// A component that answers the pointer. A press goes to the nearest node, from the one hit upwards, with a
// handler that wants it; the release goes to the same node wherever it ends, even if that is hidden by then.
// Under a canvas a handler takes hits on its node's rectangle; in the world it needs a Collider beside it.
class PointerHandler : public Component {
 public:
  // Grows the area that takes hits, for small controls.
  float hitMargin = 0;

  virtual bool WantsPress() const { return true; }
  // Also hears of presses and releases that a node below it takes.
  virtual bool Overhears() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the release, when it is over the pressed node.
  virtual void OnClick(const PointerEvent&) {}

  // While held, for the node under the pointer and all above it.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

  // Asked once, when the pointer leaves the slop; `travel` is its way so far. A drag taken by a node above
  // the pressed one cancels the press.
  virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

  // True when it used the wheel.
  virtual bool OnScroll(float /*notches*/) { return false; }

  bool TakesHit(Vec2 local) const override;
};

// Pointer events as signals. It wants presses and drags only while something listens to them.
class EventTrigger : public PointerHandler {
 public:
  using Event = Signal<const PointerEvent&>;

  Event onDown, onUp, onClick, onEnter, onExit, onDrag;
  bool overhears = false;

  bool WantsPress() const override { return !onDown.Empty() || !onUp.Empty() || !onClick.Empty(); }
  bool Overhears() const override { return overhears; }
  bool WantsDrag(Vec2) const override { return !onDrag.Empty(); }
  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnClick(const PointerEvent& event) override { onClick(event); }
  void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
};

// Stops presses on its node's rectangle from reaching what lies behind.
class HitBlocker : public PointerHandler {
 public:
  bool WantsPress() const override { return false; }
};

}  // namespace orv
