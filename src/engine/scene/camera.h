#pragma once

#include "engine/base/affine.h"
#include "engine/base/color.h"
#include "engine/scene/roster.h"

namespace orv {

// Nodes on this layer are drawn by a second camera, above the interface.
inline constexpr int kLiftedLayer = 8;

// An upright orthographic view of the world, centred on its node.
class Camera : public Rostered<Camera> {
 public:
  float orthographicSize = 5;  // half the height it sees
  bool drawsLiftedLayer = false;
  Color background = kBlack;

  // Null when the scene has none.
  static Camera* Main();
  static Camera* Lifted();

  Affine WorldToScreen() const;
  Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse() * pixel; }
  Vec2 WorldToCanvas(Vec2 world) const;
  Vec2 CanvasToWorld(Vec2 canvas) const;
  // The part of the world in view.
  Rect View() const;
};

}  // namespace orv
