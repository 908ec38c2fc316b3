#include "engine/render/coverage.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/render/texture.h"
#include "engine/render/upright.h"

namespace orv {
namespace {

bool OnPage(Vec2 uv) {
  return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
}

// More than the rasteriser's rounding of a corner.
constexpr float kRounding = 1.0f / 64;

}  // namespace

Coverage::Coverage(const Quad& quad, const Texture* page, int level) : turned_(!Upright::Of(quad)) {
  if (turned_) {
    box_ = BoundsOf(quad);
    for (size_t i = 0; i < quad.corners.size(); ++i) {
      const Vec2 edge = quad.corners[(i + 1) % quad.corners.size()] - quad.corners[i];
      const float length = Length(edge);
      if (length < kRounding) continue;
      Span& span = spans_[spanCount_++];
      span = {Vec2(-edge.y, edge.x) / length, INFINITY, -INFINITY};
      for (const Vec2 corner : quad.corners) {
        const float at = corner.x * span.normal.x + corner.y * span.normal.y;
        span.low = std::min(span.low, at);
        span.high = std::max(span.high, at);
      }
    }
  }
  if (!page || !page->mask.empty()) return;
  const Vec2 side = quad.corners[1] - quad.corners[0], up = quad.corners[3] - quad.corners[0];
  const Vec2 pageSize(page->width, page->height);
  const Vec2 texelsAlong = (quad.uv[1] - quad.uv[0]) * pageSize,
             texelsUp = (quad.uv[3] - quad.uv[0]) * pageSize;
  const float turn = side.x * up.y - side.y * up.x;
  // Only a parallelogram on the screen and on its page is one mapping of the other, and only uv on the page
  // is read where the renderer says.
  if (std::abs(turn) < 1e-3f || !Near(quad.corners[2], quad.corners[0] + side + up, kSlack) ||
      !Near(quad.uv[2] * pageSize, quad.uv[0] * pageSize + texelsAlong + texelsUp, kSlack) ||
      !std::ranges::all_of(quad.uv, OnPage)) {
    return;
  }
  page_ = page;
  corner_ = quad.corners[0];
  texel_ = quad.uv[0] * pageSize;
  alongX_ = (texelsAlong * up.y - texelsUp * side.y) / turn;
  alongY_ = (texelsUp * side.x - texelsAlong * up.x) / turn;
  reach_ = ReachAt(level);
}

// Apart only where a line between them leaves each on a side: along an axis of the screen, or across one of
// the quad's edges.
bool Coverage::Meets(const Rect& area) const {
  if (box_.max.x < area.min.x - kRounding || box_.min.x > area.max.x + kRounding ||
      box_.max.y < area.min.y - kRounding || box_.min.y > area.max.y + kRounding) {
    return false;
  }
  const std::array<Vec2, 4> corners = CornersOf(area);
  for (size_t i = 0; i < spanCount_; ++i) {
    const Span& span = spans_[i];
    float low = INFINITY, high = -INFINITY;
    for (const Vec2 corner : corners) {
      const float at = corner.x * span.normal.x + corner.y * span.normal.y;
      low = std::min(low, at);
      high = std::max(high, at);
    }
    if (span.high < low - kRounding || span.low > high + kRounding) return false;
  }
  return true;
}

bool Coverage::Reaches(const Rect& area) const {
  if (turned_ && !Meets(area)) return false;
  if (!page_) return true;
  const Vec2 half = area.Size() * 0.5f;
  const Vec2 center =
      texel_ + alongX_ * (area.Center().x - corner_.x) + alongY_ * (area.Center().y - corner_.y);
  const Vec2 spread = glm::abs(alongX_) * half.x + glm::abs(alongY_) * half.y + reach_;
  // Looks up are clamped to the page's edge.
  const Vec2 last(float(page_->width - 1), float(page_->height - 1));
  const Vec2 low = glm::clamp(center - spread, Vec2(0, 0), last);
  const Vec2 high = glm::clamp(center + spread, Vec2(0, 0), last);
  constexpr float kBlock = Texture::kBlock;
  return !page_->Clear(FloorToInt(low.x / kBlock), FloorToInt(low.y / kBlock),
                       FloorToInt(high.x / kBlock) + 1, FloorToInt(high.y / kBlock) + 1);
}

}  // namespace orv
