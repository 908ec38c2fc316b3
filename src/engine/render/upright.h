#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/draw_list.h"

namespace orv {

inline Rect BoundsOf(const Quad& quad) {
  Rect bounds{quad.corners[0], quad.corners[0]};
  for (const Vec2 corner : quad.corners) bounds = bounds.Including(corner);
  return bounds;
}

// How far apart two corners may lie and still count as one.
constexpr float kSlack = 1e-3f;

inline bool Near(Vec2 a, Vec2 b, float slack) {
  return std::abs(a.x - b.x) <= slack && std::abs(a.y - b.y) <= slack;
}

// An upright rectangle on the screen and on its page, with its sides along the axes either way round: it can
// be cut along the screen's axes and stay a rectangle of the page. The part of it between two fractions of
// its first side and two of its second is again one.
class Upright {
 public:
  static std::optional<Upright> Of(const Quad& quad) {
    const Upright upright(quad);
    const auto alongAxis = [](Vec2 v) { return (v.x == 0) != (v.y == 0); };
    const auto crosswise = [&](Vec2 a, Vec2 b) {
      return alongAxis(a) && alongAxis(b) && (a.x == 0) != (b.x == 0);
    };
    const Vec2 du = quad.uv[1] - quad.uv[0], dv = quad.uv[3] - quad.uv[0];
    if (!crosswise(upright.side_, upright.up_) || !crosswise(du, dv) ||
        !Near(quad.corners[2], quad.corners[0] + upright.side_ + upright.up_, kSlack) ||
        !Near(quad.uv[2], quad.uv[0] + du + dv, kSlack * kSlack)) {
      return std::nullopt;
    }
    return upright;
  }

  // The fractions of either side at which a screen rectangle's edges lie, in order and within the quad.
  Rect FractionsOf(const Rect& area) const { return Fractions(area, quad_.corners[0], side_, up_); }
  Rect FractionsOfUv(const Rect& uv) const {
    return Fractions(uv, quad_.uv[0], quad_.uv[1] - quad_.uv[0], quad_.uv[3] - quad_.uv[0]);
  }

  Quad Part(const Rect& fractions) const {
    Quad part = quad_;
    const Vec2 du = quad_.uv[1] - quad_.uv[0], dv = quad_.uv[3] - quad_.uv[0];
    const Vec2 at[] = {
        fractions.min, {fractions.max.x, fractions.min.y}, fractions.max, {fractions.min.x, fractions.max.y}};
    for (size_t i = 0; i < 4; ++i) {
      part.corners[i] = quad_.corners[0] + side_ * at[i].x + up_ * at[i].y;
      part.uv[i] = quad_.uv[0] + du * at[i].x + dv * at[i].y;
    }
    return part;
  }

 private:
  explicit Upright(const Quad& quad)
      : quad_(quad), side_(quad.corners[1] - quad.corners[0]), up_(quad.corners[3] - quad.corners[0]) {}

  static Rect Fractions(const Rect& area, Vec2 origin, Vec2 side, Vec2 up) {
    const auto range = [&](Vec2 along) {
      const int axis = along.x != 0 ? 0 : 1;
      const float from = (area.min[axis] - origin[axis]) / along[axis];
      const float to = (area.max[axis] - origin[axis]) / along[axis];
      return Vec2(std::clamp(std::min(from, to), 0.0f, 1.0f), std::clamp(std::max(from, to), 0.0f, 1.0f));
    };
    const Vec2 s = range(side), t = range(up);
    return {{s.x, t.x}, {s.y, t.y}};
  }

  Quad quad_;
  Vec2 side_, up_;
};

}  // namespace orv
