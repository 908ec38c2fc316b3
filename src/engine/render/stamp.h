#pragma once

#include "engine/base/affine.h"
#include "engine/render/draw_list.h"

namespace orv {

// Puts rectangles of one texture on a draw list, leaving out those that the clip hides.
struct Stamp {
  DrawList& list;
  const Affine& toScreen;
  Brush brush;
  Ink ink;

  void Add(const Rect& area, const Rect& uv) const {
    const Vec2 origin = toScreen * area.min;
    const Vec2 across = toScreen.x * area.Width();
    const Vec2 up = toScreen.y * area.Height();
    const Vec2 reach(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
    if (!list.Visible(Rect::Around(origin + (across + up) * 0.5f, reach))) return;
    list.Add(brush, {{origin, origin + across, origin + across + up, origin + up}, CornersOf(uv), ink});
  }
};

}  // namespace orv
