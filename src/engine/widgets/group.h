#pragma once

#include "engine/scene/graphic.h"

namespace orv {

// Fades, greys or switches off a node together with all below it.
class Group : public Component {
 public:
  float alpha = 1;
  Color tint;
  bool grey = false;
  bool interactable = true;  // false: its buttons still stop a press but do nothing
  bool takesHits = true;     // false: presses pass through

  void Inherit(DrawContext& context) const override;
  bool LetsHitIn(Vec2) const override { return takesHits; }
};

// Cuts a node and all below it to its rectangle, for the eye and for the finger.
class Clip : public Component {
 public:
  void Inherit(DrawContext& context) const override;
  bool LetsHitIn(Vec2 local) const override;
};

}  // namespace orv
