#include "engine/render/draw_list.h"

#include <utility>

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

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
  screen_ = clip_ = {{0, 0}, screenSize};
  quads_.clear();
  batches_.clear();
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
