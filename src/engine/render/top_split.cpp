#include "engine/render/top_split.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ranges>

#include "engine/render/texture.h"
#include "engine/render/upright.h"

namespace orv {
namespace {

// Past that many parts, a quad is drawn each frame whole.
constexpr size_t kMostParts = 24;
// A batch with so many changes is taken for a scene in motion.
constexpr size_t kFewestMovers = 4;
constexpr size_t kMoversShare = 3;

uint64_t Mix(uint64_t seed, uint64_t value) {
  seed ^= value + 0x9E3779B97F4A7C15u + (seed << 6) + (seed >> 2);
  return seed * 0x100000001B3u;
}

uint64_t Mix(uint64_t seed, float value) {
  return Mix(seed, uint64_t{std::bit_cast<uint32_t>(value)});
}

uint64_t Mix(uint64_t seed, Vec2 value) {
  return Mix(Mix(seed, value.x), value.y);
}

uint64_t HashOf(const DrawList::Batch& batch) {
  const Texture* page = batch.brush.texture;
  uint64_t hash = Mix(uint64_t{0xCBF29CE484222325u}, uint64_t(batch.kind));
  hash = Mix(hash, page ? page->serial : 0);
  hash = Mix(hash, uint64_t{batch.brush.grey});
  return Mix(Mix(hash, batch.clip.min), batch.clip.max);
}

uint64_t HashOf(uint64_t batch, const Quad& quad) {
  uint64_t hash = batch;
  for (size_t i = 0; i < quad.corners.size(); ++i) hash = Mix(Mix(hash, quad.corners[i]), quad.uv[i]);
  return Mix(hash, uint64_t{std::bit_cast<uint32_t>(quad.ink)});
}

}  // namespace

void TopSplit::Split(const DrawList& list, size_t from) {
  ++frame_;
  screen_ = list.Screen();
  const int columns = std::max(1, static_cast<int>(std::ceil(screen_.Width() / kCellPixels)));
  const int rows = std::max(1, static_cast<int>(std::ceil(screen_.Height() / kCellPixels)));
  if (columns != columns_ || rows != rows_) {
    columns_ = columns;
    rows_ = rows;
    marks_.assign(static_cast<size_t>(columns) * rows, {});
  }
  liveCells_.assign(marks_.size(), 0);
  topCells_.assign(marks_.size(), 0);
  pieces_.clear();

  const auto batches = list.Batches();
  const auto quads = list.Quads();
  hashes_.resize(quads.size());
  for (const DrawList::Batch& batch : batches) {
    const uint64_t hash = HashOf(batch);
    for (size_t i = batch.first; i < batch.first + batch.count; ++i) hashes_[i] = HashOf(hash, quads[i]);
  }
  changed_.resize(quads.size());
  for (size_t i = 0; i < quads.size(); ++i) changed_[i] = !std::ranges::binary_search(last_, hashes_[i]);
  FindFloor(list, from);
  for (size_t at = batches.size(); at-- > 0;) {
    const DrawList::Batch& batch = batches[at];
    if (batch.first + batch.count <= from) break;
    if (batch.kind == DrawList::Batch::Kind::Light) {
      // It changes all that lies beneath it, which can then never go above it.
      pieces_.push_back({at, {}, false});
      MarkCells(CellsOf(batch.clip));
      continue;
    }
    for (size_t i = batch.first + batch.count; i-- > std::max(batch.first, from);) {
      const Rect painted = BoundsOf(quads[i]).Intersection(batch.clip);
      if (painted.Empty()) continue;
      const Cells cells = CellsOf(painted);
      const size_t fromEnd = quads.size() - i;
      if (!changed_[i]) {
        SplitStill(at, quads[i], painted, cells, fromEnd);
      } else {
        pieces_.push_back({at, quads[i], false});
        MarkCells(cells);
        Remember(cells, fromEnd);
      }
    }
  }
  last_.assign(hashes_.begin(), hashes_.end());
  std::ranges::sort(last_);
  Rebuild(list);
  FindFootprint();
}

void TopSplit::FindFloor(const DrawList& list, size_t from) {
  const size_t count = list.Quads().size();
  size_t floor = 0;
  for (const DrawList::Batch& batch : std::views::reverse(list.Batches())) {
    const size_t first = std::max(batch.first, from), end = batch.first + batch.count;
    if (end <= first) break;
    const auto changes =
        static_cast<size_t>(std::count(changed_.begin() + static_cast<std::ptrdiff_t>(first),
                                       changed_.begin() + static_cast<std::ptrdiff_t>(end), true));
    if (changes >= std::max(kFewestMovers, (end - first) / kMoversShare)) {
      floor = count - (end - 1);
      break;
    }
  }
  if (floor == 0) return;
  if (floorUntil_ < frame_ || floor <= floor_) {
    floor_ = floor;
    floorUntil_ = frame_ + kMotionFrames;
  }
}

TopSplit::Cells TopSplit::CellsOf(const Rect& area) const {
  const auto cell = [](float at, int count) {
    return std::clamp(static_cast<int>(std::floor(at / kCellPixels)), 0, count - 1);
  };
  // A quad that ends on a cell's edge paints nothing of the next one.
  const auto last = [&](float at, int count) { return cell(std::nextafter(at, -INFINITY), count); };
  const Vec2 low = area.min - screen_.min, high = area.max - screen_.min;
  return {cell(low.x, columns_), cell(low.y, rows_), last(high.x, columns_), last(high.y, rows_)};
}

Rect TopSplit::AreaOf(const Cells& cells) const {
  const Vec2 low = screen_.min + Vec2(cells.x0, cells.y0) * kCellPixels;
  const Vec2 high = screen_.min + Vec2(cells.x1 + 1, cells.y1 + 1) * kCellPixels;
  return Rect{low, high}.Intersection(screen_);
}

bool TopSplit::Marked(int x, int y, size_t fromEnd) const {
  const size_t cell = static_cast<size_t>(y) * columns_ + x;
  const Mark& mark = marks_[cell];
  return liveCells_[cell] || (mark.until >= frame_ && mark.fromEnd < fromEnd) ||
         (floorUntil_ >= frame_ && fromEnd > floor_);
}

void TopSplit::MarkCells(const Cells& cells) {
  for (int y = cells.y0; y <= cells.y1; ++y)
    std::fill_n(liveCells_.begin() + y * columns_ + cells.x0, cells.x1 - cells.x0 + 1, uint8_t{1});
}

void TopSplit::Remember(const Cells& cells, size_t fromEnd) {
  for (int y = cells.y0; y <= cells.y1; ++y) {
    for (int x = cells.x0; x <= cells.x1; ++x) {
      Mark& mark = marks_[static_cast<size_t>(y) * columns_ + x];
      // A change further down says nothing of what lies above it.
      if (mark.until >= frame_ && mark.fromEnd < fromEnd) continue;
      mark = {fromEnd, frame_ + kMarkedFrames};
    }
  }
}

template <class IsMarked>
void TopSplit::FindRuns(const Cells& cells, const IsMarked& marked) {
  runs_.clear();
  for (int y = cells.y0; y <= cells.y1; ++y) {
    for (int x = cells.x0; x <= cells.x1;) {
      const bool kind = marked(x, y);
      int end = x;
      while (end < cells.x1 && marked(end + 1, y) == kind) ++end;
      const auto like = std::ranges::find_if(runs_, [&](const Run& run) {
        return run.cells.y1 == y - 1 && run.cells.x0 == x && run.cells.x1 == end && run.marked == kind;
      });
      if (like != runs_.end()) {
        like->cells.y1 = y;
      } else {
        runs_.push_back({{x, y, end, y}, kind});
      }
      x = end + 1;
    }
  }
}

void TopSplit::SplitStill(size_t batch, const Quad& quad, const Rect& painted, const Cells& cells,
                          size_t fromEnd) {
  bool any = false, all = true;
  for (int y = cells.y0; y <= cells.y1; ++y) {
    for (int x = cells.x0; x <= cells.x1; ++x) {
      const bool marked = Marked(x, y, fromEnd);
      any = any || marked;
      all = all && marked;
    }
  }
  const auto markTop = [&](const Cells& of) {
    for (int y = of.y0; y <= of.y1; ++y)
      std::fill_n(topCells_.begin() + y * columns_ + of.x0, of.x1 - of.x0 + 1, uint8_t{1});
  };
  if (!any) {
    pieces_.push_back({batch, quad, true});
    markTop(cells);
    return;
  }
  const std::optional<Upright> upright = all ? std::nullopt : Upright::Of(quad);
  if (upright) FindRuns(cells, [&](int x, int y) { return Marked(x, y, fromEnd); });
  if (!upright || runs_.size() > kMostParts) {
    pieces_.push_back({batch, quad, false});
    MarkCells(cells);
    return;
  }
  for (const Run& run : runs_) {
    pieces_.push_back(
        {batch, upright->Part(upright->FractionsOf(AreaOf(run.cells).Intersection(painted))), !run.marked});
    if (run.marked) {
      MarkCells(run.cells);
    } else {
      markTop(run.cells);
    }
  }
}

void TopSplit::Rebuild(const DrawList& list) {
  top_.Begin(screen_.Size());
  live_.Begin(screen_.Size());
  top_.background = live_.background = list.background;
  const auto batches = list.Batches();
  for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) {
    const DrawList::Batch& batch = batches[piece->batch];
    if (batch.kind == DrawList::Batch::Kind::Light) {
      live_.BeginLight(batch.ambient);
      for (const Quad& glow : list.Quads().subspan(batch.first, batch.count)) live_.AddGlow(glow);
      continue;
    }
    DrawList& into = piece->top ? top_ : live_;
    into.SetClip(batch.clip);
    into.Add(batch.brush, piece->quad);
  }
}

void TopSplit::FindFootprint() {
  footprint_.clear();
  FindRuns({0, 0, columns_ - 1, rows_ - 1},
           [&](int x, int y) { return topCells_[static_cast<size_t>(y) * columns_ + x] != 0; });
  for (const Run& run : runs_) {
    if (run.marked) footprint_.push_back(AreaOf(run.cells));
  }
}

}  // namespace orv
