#pragma once

#include "engine/base/affine.h"
#include "engine/engine.h"

namespace orv {

// The game's part of the window, and the canvas laid over it. The canvas always holds the whole design and
// grows in one direction to fill the screen; its origin is the centre. Screen pixels start at the bottom
// left.
struct Screen {
  static constexpr Vec2 kDesign{1080, 1920};

  Vec2 size{540, 960};  // pixels
  Insets unsafe;        // pixels hidden by a notch or a rounded edge

  float PixelsPerUnit() const { return std::min(size.x / kDesign.x, size.y / kDesign.y); }
  Vec2 CanvasSize() const { return size / PixelsPerUnit(); }
  Affine CanvasToPixels() const { return Affine::Of(size * 0.5f, 0, Vec2(PixelsPerUnit())); }
  Vec2 ToCanvas(Vec2 pixel) const { return (pixel - size * 0.5f) / PixelsPerUnit(); }
  Vec2 ToPixels(Vec2 canvas) const { return CanvasToPixels() * canvas; }
};

inline Screen& TheScreen() {
  return Service<Screen>();
}

}  // namespace orv
