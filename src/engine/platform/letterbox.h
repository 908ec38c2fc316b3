#pragma once

#include "engine/base/math.h"

namespace orv {

// The game's part of a window, in whole pixels: all of it from 9:21 to 3:4, and the middle of it beyond.
inline Rect Letterbox(Vec2 window) {
  const Vec2 size(std::min(window.x, std::ceil(window.y * 3 / 4)),
                  std::min(window.y, std::ceil(window.x * 21 / 9)));
  const Vec2 corner(std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2));
  return {corner, corner + size};
}

}  // namespace orv
