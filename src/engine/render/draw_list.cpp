#include "engine/render/draw_list.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/texture.h"
#include "engine/render/upright.h"

namespace orv {
namespace {

constexpr float kLastCell = 63;

// The cells of the screen's grid that a box on it touches.
class Cells {
 public:
  Cells(const Rect& bounds, Vec2 cellsPerPixel) {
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
constexpr size_t kMostPieces = 20;
// Pixels kept from the rim of an opaque quad, where filtering may reach past what is known to be opaque.
constexpr float kRimPixels = 2;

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

// Cuts the holes that the covers make out of a whole, as up to kMostPieces parts; past that a part is kept
// as it is. `holeOf` gives a cover's hole in the whole's terms, and `add(part, whole)` takes each part left,
// whole when nothing was cut.
template <class HoleOf, class Add>
void CutParts(std::span<const Rect> covers, const Rect& whole, const HoleOf& holeOf, const Add& add) {
  std::array<Rect, kMostPieces> parts{whole};
  size_t count = 1;
  for (const Rect& cover : covers) {
    std::array<Rect, kMostPieces> left;
    size_t leftCount = 0;
    const Rect hole = holeOf(cover);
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
  const bool uncut = count == 1 && parts[0] == whole;
  for (size_t i = 0; i < count; ++i) add(parts[i], uncut);
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
  SetScreen({{0, 0}, screenSize});
  clip_ = screen_;
  quads_.clear();
  joined_.clear();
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

void DrawList::Measure(Batch& batch, const Quad& quad) {
  const Texture* page = batch.brush.texture;
  if (!page) return;
  const Vec2 pageSize(page->width, page->height);
  float most = 0;
  for (size_t i = 0; i < 2; ++i) {
    const float pixels = Length(quad.corners[i + 1] - quad.corners[i]);
    if (pixels > 0) most = std::max(most, Length((quad.uv[i + 1] - quad.uv[i]) * pageSize) / pixels);
  }
  if (most > 0) batch.texelsPerPixel = batch.texelsPerPixel > 0 ? std::min(batch.texelsPerPixel, most) : most;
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
    like.texelsPerPixel = 0;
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
    const size_t end = batch.first + batch.count;
    for (size_t first = batch.first, last = first; first < end; first = last) {
      // The parts of one picture go together, within the box of them all.
      Rect around = BoundsOf(quads_[first]);
      for (++last; last < end && joined_[last]; ++last) {
        const Rect bounds = BoundsOf(quads_[last]);
        around = around.Including(bounds.min).Including(bounds.max);
      }
      const Cells cells(around, cellsPerPixel);
      const size_t home = isLight ? regrouped_.size() - 1 : findHome(batch, cells);
      cells.AddTo(footprints_[home]);
      for (size_t quad = first; quad < last; ++quad) {
        homes_[quad] = home;
        ++regrouped_[home].count;
        if (!isLight) Measure(regrouped_[home], quads_[quad]);
      }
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
  regroupedJoined_.resize(quads_.size());
  for (size_t quad = 0; quad < quads_.size(); ++quad) {
    Batch& home = regrouped_[homes_[quad]];
    regroupedJoined_[home.first + home.count] = joined_[quad];
    regroupedQuads_[home.first + home.count++] = quads_[quad];
  }
  quads_.swap(regroupedQuads_);
  joined_.swap(regroupedJoined_);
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
  joined_.assign(quads_.size(), false);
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
    size_t before = regroupedQuads_.size();
    // A quad shown only in boxes of the screen goes in batches of its own, one a box, clipped to it.
    const auto close = [&] {
      kept.count = regroupedQuads_.size() - before;
      if (kept.count > 0) regrouped_.push_back(kept);
      before = regroupedQuads_.size();
    };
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
      boxes_.clear();
      CutOut(quads_[quad], batch.clip, regroupedQuads_, &boxes_);
      if (!boxes_.empty()) {
        close();
        for (const Rect& box : boxes_) {
          Batch part = batch;
          part.clip = box;
          part.count = 1;
          regroupedQuads_.push_back(quads_[quad]);
          regrouped_.push_back(part);
        }
        before = regroupedQuads_.size();
      }
      AddOccluder(batch, quads_[quad]);
    }
    if (batch.kind == Batch::Kind::Light) {
      kept.count = regroupedQuads_.size() - before;
      regrouped_.push_back(kept);
    } else {
      close();
    }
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
  joined_.assign(quads_.size(), false);
  batches_.swap(regrouped_);
}

void DrawList::CutOut(const Quad& quad, const Rect& clip, std::vector<Quad>& shownParts,
                      std::vector<Rect>* boxes) const {
  const Rect shown = BoundsOf(quad).Intersection(clip);
  if (shown.Empty()) return;
  if (AreaOf(shown) >= kLeastCutArea) {
    // An upright quad is cut into parts of itself, as fractions of its two sides. Cutting one that is not
    // would round its edges otherwise at the cuts, so it is drawn whole, clipped to the boxes left.
    if (const std::optional<Upright> upright = Upright::Of(quad)) {
      return CutParts(
          occluders_, {{0, 0}, {1, 1}}, [&](const Rect& cover) { return upright->FractionsOf(cover); },
          [&](const Rect& part, bool whole) { shownParts.push_back(whole ? quad : upright->Part(part)); });
    }
    if (boxes) {
      return CutParts(
          occluders_, shown, [](const Rect& cover) { return cover; },
          [&](const Rect& part, bool whole) {
            if (whole) return shownParts.push_back(quad);
            boxes->push_back(part);
          });
    }
  }
  const auto hides = [&](const Rect& cover) {
    return cover.min.x <= shown.min.x && cover.min.y <= shown.min.y && shown.max.x <= cover.max.x &&
           shown.max.y <= cover.max.y;
  };
  if (std::ranges::none_of(occluders_, hides)) shownParts.push_back(quad);
}

void DrawList::AddOccluder(const Batch& batch, const Quad& quad) {
  constexpr uint8_t kOpaque = 255;
  const Texture* page = batch.brush.texture;
  if (quad.ink.a != kOpaque || (page && !page->mask.empty())) return;
  const Rect shown = BoundsOf(quad).Intersection(batch.clip);
  if (AreaOf(shown) < kLeastOccluderArea) return;
  const std::optional<Upright> upright = Upright::Of(quad);
  if (!upright) return;
  if (!page) return AddOccluder(Rect{shown.min + kRimPixels, shown.max - kRimPixels});
  // The largest parts of the whole blocks of the page that the quad shows that are opaque.
  const Vec2 pageSize(page->width, page->height);
  Rect texels{quad.uv[0] * pageSize, quad.uv[0] * pageSize};
  for (const Vec2 uv : quad.uv) texels = texels.Including(uv * pageSize);
  const auto block = [](float texel, bool up) {
    const float blocks = texel / static_cast<float>(Texture::kBlock);
    return static_cast<int>(up ? std::ceil(blocks) : std::floor(blocks));
  };
  // Filtering reaches a texel past the edge, which is many pixels on a picture drawn larger.
  const auto pixelsPerTexel = [&](size_t corner) {
    const float texels = Length((quad.uv[corner] - quad.uv[0]) * pageSize);
    return texels > 0 ? Length(quad.corners[corner] - quad.corners[0]) / texels : 0.0f;
  };
  const float rim = kRimPixels + std::max(pixelsPerTexel(1), pixelsPerTexel(3));
  const Vec2 blockUv = Vec2(Texture::kBlock) / pageSize;
  const auto add = [&](const Texture::Blocks& opaque) {
    if (opaque.Empty()) return;
    const Rect area = BoundsOf(upright->Part(upright->FractionsOfUv(
        {Vec2(opaque.x0, opaque.y0) * blockUv, Vec2(opaque.x1, opaque.y1) * blockUv})));
    AddOccluder(Rect{area.min + rim, area.max - rim}.Intersection(batch.clip));
  };
  for (const Texture::Blocks& opaque :
       page->OpaqueParts({block(texels.min.x, true), block(texels.min.y, true), block(texels.max.x, false),
                          block(texels.max.y, false)}))
    add(opaque);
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
