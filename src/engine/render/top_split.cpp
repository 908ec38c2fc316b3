/*
 * Divides the quads of a draw list, from a given index on, into a top list of still quads that lie
 * over everything changing, and a live list of the rest. Quads are told apart by comparing hashes
 * with the last frame's, then walked from the last drawn to the first while a grid records which
 * cells already hold something live. A still quad goes on top only where nothing above it is live,
 * and may be cut along the cells. The pieces are then put back into drawing order. Marks, the
 * floor and the hashes carry over between frames, so that a place that changed lately stays live
 * for a while.
 */
#include "engine/render/top_split.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ranges>

#include "engine/render/quad_hash.h"
#include "engine/render/texture.h"
#include "engine/render/upright.h"

namespace orv {
namespace {

// Past that many parts, a quad is drawn each frame whole.
constexpr size_t kMostParts = 24;
// A batch with so many changes is taken for a scene in motion.
constexpr size_t kFewestMovers = 4;
constexpr size_t kMoversShare = 3;

}  // namespace

// The floor needs `changed_`, and the walk needs the floor, so the order of these steps matters.
void TopSplit::Split(const DrawList& list, size_t from) {
  ++frame_;
  screen_ = list.Screen();
  // Marks outlast a frame but belong to one grid, so they start afresh when it changes; live and
  // top cells start empty each frame.
  if (grid_.Fit(screen_)) marks_.assign(grid_.Count(), {});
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
  // Asks only whether the hash occurred anywhere in the last frame, not at which place. With
  // `last_` empty, every quad counts as changed.
  for (size_t i = 0; i < quads.size(); ++i) changed_[i] = !std::ranges::binary_search(last_, hashes_[i]);
  FindFloor(list, from);
  for (size_t at = batches.size(); at-- > 0;) {
    const DrawList::Batch& batch = batches[at];
    if (batch.first + batch.count <= from) break;
    if (batch.kind == DrawList::Batch::Kind::Light) {
      // It changes all that lies beneath it, which can then never go above it.
      pieces_.push_back({at, {}, false});
      MarkCells(grid_.CellsOf(batch.clip));
      continue;
    }
    for (size_t i = batch.first + batch.count; i-- > std::max(batch.first, from);) {
      const Rect painted = BoundsOf(quads[i]).Intersection(batch.clip);
      if (painted.Empty()) continue;
      const Cells cells = grid_.CellsOf(painted);
      // Depth counted from the end, 1 for the last quad, so it holds when quads are added or
      // removed further down.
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
  // Holds the hashes of the whole list, even before `from`, so a quad does not seem new merely
  // because `from` moved. Sorted for the binary search.
  last_.assign(hashes_.begin(), hashes_.end());
  std::ranges::sort(last_);
  Rebuild(list);
  FindFootprint();
}

// Looks from the top for the first batch in motion: 30 quads need 10 changes, 6 need 4. The floor
// is the depth of that batch's last quad, and 0 means none was found.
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
      // With 100 quads and a batch that ends before index 80, this gives 21, the depth of quad 79.
      floor = count - (end - 1);
      break;
    }
  }
  if (floor == 0) return;
  // A higher or equal floor takes over and renews the time; a deeper one waits until the present
  // one runs out.
  if (floorUntil_ < frame_ || floor <= floor_) {
    floor_ = floor;
    floorUntil_ = frame_ + kMotionFrames;
  }
}

// Relies on the walk from the top: live cells hold only what lies above the quad asked about. The
// depths compare strictly, so a mark at depth 5 holds a quad at 8 but not one at 5 or 3.
bool TopSplit::Marked(int x, int y, size_t fromEnd) const {
  const size_t cell = grid_.Index(x, y);
  const Mark& mark = marks_[cell];
  return liveCells_[cell] || (mark.until >= frame_ && mark.fromEnd < fromEnd) ||
         (floorUntil_ >= frame_ && fromEnd > floor_);
}

void TopSplit::MarkCells(const Cells& cells) {
  grid_.Fill(liveCells_, cells);
}

void TopSplit::Remember(const Cells& cells, size_t fromEnd) {
  for (int y = cells.y0; y <= cells.y1; ++y) {
    for (int x = cells.x0; x <= cells.x1; ++x) {
      Mark& mark = marks_[grid_.Index(x, y)];
      // A change further down says nothing of what lies above it.
      if (mark.until >= frame_ && mark.fromEnd < fromEnd) continue;
      // A change at the same depth or higher renews the mark, which then holds through
      // `kMarkedFrames` further frames.
      mark = {fromEnd, frame_ + kMarkedFrames};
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
  if (!any) {
    pieces_.push_back({batch, quad, true});
    grid_.Fill(topCells_, cells);
    return;
  }
  // No cut is needed where all cells are marked, and only an upright quad can be cut.
  const std::optional<Upright> upright = all ? std::nullopt : Upright::Of(quad);
  if (upright)
    grid_.FindRuns(
        cells, [&](int x, int y) { return Marked(x, y, fromEnd); }, runs_);
  if (!upright || runs_.size() > kMostParts) {
    pieces_.push_back({batch, quad, false});
    // A quad drawn live whole makes all its cells live, even unmarked ones; otherwise something
    // beneath it could go on top and cover it.
    MarkCells(cells);
    return;
  }
  // If a change lies over only the first of four cells, the part there goes live and the rest on
  // top. Each part is already cut to the clip by `painted`.
  for (const Run& run : runs_) {
    pieces_.push_back({batch,
                       upright->Part(upright->FractionsOf(grid_.AreaOf(run.cells).Intersection(painted))),
                       !run.marked});
    if (run.marked) {
      MarkCells(run.cells);
    } else {
      grid_.Fill(topCells_, run.cells);
    }
  }
}

void TopSplit::Rebuild(const DrawList& list) {
  top_.Begin(screen_.Size());
  live_.Begin(screen_.Size());
  top_.background = live_.background = list.background;
  const auto batches = list.Batches();
  // Pieces were gathered from the top down, so reading them backwards restores the drawing order
  // within both lists.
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

// Counts whole cells that a top piece touches, so it may reach past the quads' edges, and a cell
// in it may hold live quads beneath. `runs_` is free for reuse, as the splitting is done.
void TopSplit::FindFootprint() {
  footprint_.clear();
  grid_.FindRuns(
      grid_.All(), [&](int x, int y) { return topCells_[grid_.Index(x, y)] != 0; }, runs_);
  for (const Run& run : runs_) {
    if (run.marked) footprint_.push_back(grid_.AreaOf(run.cells));
  }
}

}  // namespace orv
