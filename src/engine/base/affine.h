#pragma once

#include "engine/base/math.h"

namespace orv {

// A 2D transform as three columns: where the x axis, the y axis and the origin end up.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  // Scales, then turns anticlockwise, then moves.
  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 d = Direction(degrees);
    return {d * scale.x, Vec2(-d.y, d.x) * scale.y, position};
  }

  Vec2 Turn(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 operator*(Vec2 p) const {
    return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y};
  }
  Affine operator*(const Affine& o) const { return {Turn(o.x), Turn(o.y), *this * o.origin}; }

  // A transform scaled to nothing has no inverse; the identity stands in.
  Affine Inverse() const;
  // The upright box around a transformed rectangle.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace orv
