#include "engine/render/draw_list.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/texture.h"

namespace orv {
namespace {

constexpr float kLastCell = 63;

// The cells of the screen's grid that a quad may touch.
class Cells {
 public:
  Cells(const Quad& quad, Vec2 cellsPerPixel) {
    Rect bounds{quad.corners[0], quad.corners[0]};
    for (const Vec2 corner : quad.corners) bounds = bounds.Including(corner);
    const auto cell = [](float at) { return TruncToInt(std::clamp(at, 0.0f, kLastCell)); };
    const Vec2 low = bounds.min * cellsPerPixel, high = bounds.max * cellsPerPixel;
    columns_ = (uint64_t{2} << cell(high.x)) - (uint64_t{1} << cell(low.x));
    bottom_ = cell(low.y);
    top_ = cell(high.y);
  }

  bool Meet(std::span<const uint64_t> footprint) const {
    for (int row = bottom_; row <= top_; ++row) {
      if (footprint[row] & columns_) return true;
    }
    return false;
  }

  void AddTo(std::span<uint64_t> footprint) const {
    for (int row = bottom_; row <= top_; ++row) footprint[row] |= columns_;
  }

 private:
  uint64_t columns_;
  int bottom_, top_;
};

// Only a large quad is worth cutting, or worth testing others against.
constexpr float kLeastCutArea = 64 * 64;
constexpr float kLeastOccluderArea = 96 * 96;
constexpr size_t kMostOccluders = 16;
constexpr size_t kMostPieces = 9;
// Pixels kept from the rim of an opaque quad, where filtering may reach past what is known to be opaque.
constexpr float kRimPixels = 2;
constexpr float kSlack = 1e-3f;
// Blocks of the page to leave from each side of a quad, in turn, while looking for an opaque middle.
constexpr int kOpaqueInsets[] = {0, 1, 2, 4, 8};

float AreaOf(const Rect& rect) {
  return rect.Empty() ? 0 : rect.Width() * rect.Height();
}

Rect BoundsOf(const Quad& quad) {
  Rect bounds{quad.corners[0], quad.corners[0]};
  for (const Vec2 corner : quad.corners) bounds = bounds.Including(corner);
  return bounds;
}

bool Near(Vec2 a, Vec2 b, float slack) {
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

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
  SetScreen({{0, 0}, screenSize});
  clip_ = screen_;
  quads_.clear();
  batches_.clear();
  lightRanges_.clear();
}

std::span<const Quad> DrawList::LightShown(size_t light) const {
  if (light < lightRanges_.size()) {
    const auto [first, count] = lightRanges_[light];
    return std::span(lightParts_).subspan(first, count);
  }
  return {&wholeScreen_, 1};
}

void DrawList::SetScreen(const Rect& screen) {
  screen_ = screen;
  wholeScreen_ = {CornersOf(screen_), {}, Ink::Of(kWhite)};
  for (size_t i = 0; i < 4; ++i) wholeScreen_.uv[i] = wholeScreen_.corners[i] / screen_.Size();
}

void DrawList::BeginLight(Color ambient) {
  batches_.push_back({Batch::Kind::Light, {}, screen_, ambient, quads_.size(), 0});
}

void DrawList::Regroup() {
  constexpr size_t kFewestToGain = 3;
  if (batches_.size() < kFewestToGain) return;
  regrouped_.clear();
  footprints_.clear();
  homes_.resize(quads_.size());
  const auto startBatch = [this](Batch like) {
    like.count = 0;
    regrouped_.push_back(like);
    footprints_.emplace_back();
    return regrouped_.size() - 1;
  };
  // Light changes all that lies under it, so nothing moves past it.
  const auto findHome = [&](const Batch& batch, const Cells& cells) {
    for (size_t i = regrouped_.size(); i-- > 0 && regrouped_[i].kind == Batch::Kind::Quads;) {
      if (regrouped_[i].brush == batch.brush && regrouped_[i].clip == batch.clip) return i;
      if (cells.Meet(footprints_[i])) break;
    }
    return startBatch(batch);
  };

  const Vec2 cellsPerPixel = (kLastCell + 1) / screen_.Size();
  for (const Batch& batch : batches_) {
    const bool isLight = batch.kind == Batch::Kind::Light;
    if (isLight) startBatch(batch);
    for (size_t quad = batch.first; quad < batch.first + batch.count; ++quad) {
      const Cells cells(quads_[quad], cellsPerPixel);
      const size_t home = homes_[quad] = isLight ? regrouped_.size() - 1 : findHome(batch, cells);
      cells.AddTo(footprints_[home]);
      ++regrouped_[home].count;
    }
  }
  MoveQuadsHome();
}

void DrawList::MoveQuadsHome() {
  size_t first = 0;
  for (Batch& batch : regrouped_) {
    batch.first = first;
    first += std::exchange(batch.count, 0);
  }
  regroupedQuads_.resize(quads_.size());
  for (size_t quad = 0; quad < quads_.size(); ++quad) {
    Batch& home = regrouped_[homes_[quad]];
    regroupedQuads_[home.first + home.count++] = quads_[quad];
  }
  quads_.swap(regroupedQuads_);
  batches_.swap(regrouped_);
}

}  // namespace orv

namespace orv {

float DrawList::PaintedArea(size_t quads) const {
  float painted = 0;
  for (const Batch& batch : batches_) {
    for (size_t at = batch.first; at < std::min(batch.first + batch.count, quads); ++at) {
      const Quad& quad = quads_[at];
      const Rect bounds = BoundsOf(quad);
      const Vec2 side = quad.corners[1] - quad.corners[0], up = quad.corners[3] - quad.corners[0];
      // The part of its box that the clip leaves, as a share of the quad.
      if (AreaOf(bounds) > 0)
        painted += std::abs(side.x * up.y - side.y * up.x) * AreaOf(bounds.Intersection(batch.clip)) /
                   AreaOf(bounds);
    }
  }
  return painted;
}

void DrawList::CopyFrom(const DrawList& list, size_t fromQuad) {
  SetScreen(list.screen_);
  clip_ = list.clip_;
  background = list.background;
  quads_.assign(list.quads_.begin() + static_cast<std::ptrdiff_t>(std::min(fromQuad, list.quads_.size())),
                list.quads_.end());
  batches_.clear();
  lightRanges_.clear();
  for (Batch batch : list.batches_) {
    const size_t end = batch.first + batch.count;
    if (end <= fromQuad && batch.kind == Batch::Kind::Quads) continue;
    batch.first = std::max(batch.first, fromQuad);
    batch.count = std::max(end, batch.first) - batch.first;
    batch.first -= std::min(batch.first, fromQuad);
    batches_.push_back(batch);
  }
}

void DrawList::DropHidden() {
  occluders_.clear();
  regroupedQuads_.clear();
  regrouped_.clear();
  lightParts_.clear();
  lightRanges_.clear();
  // From the front to the back, so that what hides a quad is known when it is met; both lists come out
  // reversed.
  for (size_t at = batches_.size(); at-- > 0;) {
    const Batch& batch = batches_[at];
    Batch kept = batch;
    const size_t before = regroupedQuads_.size();
    if (batch.kind == Batch::Kind::Light) {
      // Light darkens what lies beneath it, which opaque quads above paint over anyway.
      const size_t first = lightParts_.size();
      CutOut(wholeScreen_, batch.clip, lightParts_);
      lightRanges_.emplace_back(first, lightParts_.size() - first);
    }
    for (size_t quad = batch.first + batch.count; quad-- > batch.first;) {
      if (batch.kind == Batch::Kind::Light) {
        regroupedQuads_.push_back(quads_[quad]);
        continue;
      }
      CutOut(quads_[quad], batch.clip, regroupedQuads_);
      AddOccluder(batch, quads_[quad]);
    }
    kept.count = regroupedQuads_.size() - before;
    if (kept.count > 0 || batch.kind == Batch::Kind::Light) regrouped_.push_back(kept);
  }
  std::ranges::reverse(regroupedQuads_);
  std::ranges::reverse(regrouped_);
  std::ranges::reverse(lightRanges_);
  size_t first = 0;
  for (Batch& batch : regrouped_) {
    batch.first = first;
    first += batch.count;
  }
  quads_.swap(regroupedQuads_);
  batches_.swap(regrouped_);
}

void DrawList::CutOut(const Quad& quad, const Rect& clip, std::vector<Quad>& shownParts) const {
  const Rect shown = BoundsOf(quad).Intersection(clip);
  if (shown.Empty()) return;
  const auto hides = [](const Rect& cover, const Rect& area) {
    return cover.min.x <= area.min.x && cover.min.y <= area.min.y && area.max.x <= cover.max.x &&
           area.max.y <= cover.max.y;
  };
  const std::optional<Upright> upright = AreaOf(shown) >= kLeastCutArea ? Upright::Of(quad) : std::nullopt;
  if (!upright) {
    if (std::ranges::none_of(occluders_, [&](const Rect& cover) { return hides(cover, shown); }))
      shownParts.push_back(quad);
    return;
  }
  // The parts still shown, as fractions of the quad's two sides.
  std::array<Rect, kMostPieces> parts{Rect{{0, 0}, {1, 1}}};
  size_t count = 1;
  for (const Rect& cover : occluders_) {
    std::array<Rect, kMostPieces> left;
    size_t leftCount = 0;
    const Rect hole = upright->FractionsOf(cover);
    for (size_t i = 0; i < count; ++i) {
      const Rect& part = parts[i];
      const Rect overlap = part.Intersection(hole);
      if (overlap.Empty()) {
        left[leftCount++] = part;
        continue;
      }
      if (overlap == part) continue;
      // Up to four strips around the hole: left and right whole, below and above between them.
      const Rect strips[] = {{part.min, {overlap.min.x, part.max.y}},
                             {{overlap.max.x, part.min.y}, part.max},
                             {{overlap.min.x, part.min.y}, {overlap.max.x, overlap.min.y}},
                             {{overlap.min.x, overlap.max.y}, {overlap.max.x, part.max.y}}};
      const auto kept = std::ranges::count_if(strips, [](const Rect& strip) { return !strip.Empty(); });
      if (leftCount + static_cast<size_t>(kept) + (count - i - 1) > kMostPieces) {
        left[leftCount++] = part;
        continue;
      }
      for (const Rect& strip : strips) {
        if (!strip.Empty()) left[leftCount++] = strip;
      }
    }
    parts = left;
    count = leftCount;
    if (count == 0) return;
  }
  const bool whole = count == 1 && parts[0] == Rect{{0, 0}, {1, 1}};
  for (size_t i = 0; i < count; ++i) shownParts.push_back(whole ? quad : upright->Part(parts[i]));
}

void DrawList::AddOccluder(const Batch& batch, const Quad& quad) {
  constexpr uint8_t kOpaque = 255;
  const Texture* page = batch.brush.texture;
  if (quad.ink.a != kOpaque || (page && !page->mask.empty())) return;
  const Rect shown = BoundsOf(quad).Intersection(batch.clip);
  if (AreaOf(shown) < kLeastOccluderArea) return;
  const std::optional<Upright> upright = Upright::Of(quad);
  if (!upright) return;
  // The whole blocks of the page that the quad shows, if all are opaque.
  Rect fractions{{0, 0}, {1, 1}};
  float rim = kRimPixels;
  if (page) {
    const Vec2 pageSize(page->width, page->height);
    Rect texels{quad.uv[0] * pageSize, quad.uv[0] * pageSize};
    for (const Vec2 uv : quad.uv) texels = texels.Including(uv * pageSize);
    const auto block = [](float texel, bool up) {
      const float blocks = texel / static_cast<float>(Texture::kBlock);
      return static_cast<int>(up ? std::ceil(blocks) : std::floor(blocks));
    };
    int x0 = block(texels.min.x, true), y0 = block(texels.min.y, true);
    int x1 = block(texels.max.x, false), y1 = block(texels.max.y, false);
    // Rounded corners or a soft rim leave an opaque middle: a few steps inwards may find it.
    int step = 0;
    for (const int inset : kOpaqueInsets) {
      if (page->Opaque(x0 + inset, y0 + inset, x1 - inset, y1 - inset)) break;
      ++step;
    }
    if (step == std::ssize(kOpaqueInsets)) return;
    const int inset = kOpaqueInsets[step];
    x0 += inset, y0 += inset, x1 -= inset, y1 -= inset;
    const Vec2 blockUv = Vec2(Texture::kBlock) / pageSize;
    fractions = upright->FractionsOfUv({Vec2(x0, y0) * blockUv, Vec2(x1, y1) * blockUv});
    // Filtering reaches a texel past the edge, which is many pixels on a picture drawn larger.
    const auto pixelsPerTexel = [&](size_t corner) {
      const float texels = Length((quad.uv[corner] - quad.uv[0]) * pageSize);
      return texels > 0 ? Length(quad.corners[corner] - quad.corners[0]) / texels : 0.0f;
    };
    rim += std::max(pixelsPerTexel(1), pixelsPerTexel(3));
  }
  const Rect area = BoundsOf(upright->Part(fractions));
  const Rect cover = Rect{area.min + rim, area.max - rim}.Intersection(batch.clip);
  if (AreaOf(cover) < kLeastOccluderArea) return;
  if (occluders_.size() == kMostOccluders) {
    if (AreaOf(occluders_.back()) >= AreaOf(cover)) return;
    occluders_.pop_back();
  }
  occluders_.insert(std::ranges::upper_bound(occluders_, AreaOf(cover), std::greater{}, AreaOf), cover);
}

}  // namespace orv
