#include "engine/render/draw_list.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/texture.h"
#include "engine/render/upright.h"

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
// Blocks of the page to leave from each side of a quad, in turn, while looking for an opaque middle.
constexpr int kOpaqueInsets[] = {0, 1, 2, 4, 8};

// What is left of a rectangle around a part of it, as up to four strips, some empty: left and right whole,
// below and above between them.
std::array<Rect, 4> StripsAround(const Rect& whole, const Rect& part) {
  return {{{whole.min, {part.min.x, whole.max.y}},
           {{part.max.x, whole.min.y}, whole.max},
           {{part.min.x, whole.min.y}, {part.max.x, part.min.y}},
           {{part.min.x, part.max.y}, {part.max.x, whole.max.y}}}};
}

float AreaOf(const Rect& rect) {
  return rect.Empty() ? 0 : rect.Width() * rect.Height();
}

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

void DrawList::DropHidden(std::span<const Rect> opaqueAbove) {
  occluders_.clear();
  for (const Rect& cover : opaqueAbove) AddOccluder(cover);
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
      const auto strips = StripsAround(part, overlap);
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

void DrawList::OpaqueArea(std::vector<Rect>& area) const {
  constexpr size_t kMostRects = 64;
  area.clear();
  for (const Rect& cover : occluders_) {
    const size_t first = area.size();
    area.push_back(cover);
    // Less what the larger ones before it already cover; past the limit, an overlap is drawn twice.
    for (size_t before = 0; before < first && area.size() < kMostRects; ++before) {
      const Rect hole = area[before];
      for (size_t at = first; at < area.size() && area.size() < kMostRects;) {
        const Rect part = area[at];
        const Rect overlap = part.Intersection(hole);
        if (overlap.Empty()) {
          ++at;
          continue;
        }
        area.erase(area.begin() + static_cast<std::ptrdiff_t>(at));
        for (const Rect& strip : StripsAround(part, overlap)) {
          if (!strip.Empty()) area.insert(area.begin() + static_cast<std::ptrdiff_t>(at++), strip);
        }
      }
    }
  }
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
  AddOccluder(Rect{area.min + rim, area.max - rim}.Intersection(batch.clip));
}

void DrawList::AddOccluder(const Rect& cover) {
  if (AreaOf(cover) < kLeastOccluderArea) return;
  if (occluders_.size() == kMostOccluders) {
    if (AreaOf(occluders_.back()) >= AreaOf(cover)) return;
    occluders_.pop_back();
  }
  occluders_.insert(std::ranges::upper_bound(occluders_, AreaOf(cover), std::greater{}, AreaOf), cover);
}

}  // namespace orv
