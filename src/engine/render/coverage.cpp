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

}  // namespace

Coverage::Coverage(const Quad& quad, const Texture* page, int level)
    : turned_(!Upright::Of(quad)), corners_(quad.corners) {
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
  // More than the rasteriser's rounding of a corner.
  constexpr float kRounding = 1.0f / 64;
  Rect box{corners_[0], corners_[0]};
  for (const Vec2 corner : corners_) box = box.Including(corner);
  if (box.max.x < area.min.x - kRounding || box.min.x > area.max.x + kRounding ||
      box.max.y < area.min.y - kRounding || box.min.y > area.max.y + kRounding) {
    return false;
  }
  const std::array<Vec2, 4> areaCorners = CornersOf(area);
  for (size_t i = 0; i < corners_.size(); ++i) {
    const Vec2 edge = corners_[(i + 1) % corners_.size()] - corners_[i];
    const Vec2 normal(-edge.y, edge.x);
    const float length = Length(normal);
    if (length < kRounding) continue;
    float lowQuad = INFINITY, highQuad = -INFINITY, lowArea = INFINITY, highArea = -INFINITY;
    for (size_t j = 0; j < 4; ++j) {
      const float quadAt = (corners_[j].x * normal.x + corners_[j].y * normal.y) / length;
      const float areaAt = (areaCorners[j].x * normal.x + areaCorners[j].y * normal.y) / length;
      lowQuad = std::min(lowQuad, quadAt);
      highQuad = std::max(highQuad, quadAt);
      lowArea = std::min(lowArea, areaAt);
      highArea = std::max(highArea, areaAt);
    }
    if (highQuad < lowArea - kRounding || lowQuad > highArea + kRounding) return false;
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
