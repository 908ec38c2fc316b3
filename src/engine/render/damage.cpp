/*
 * Finds which grid cells of the screen must be painted anew, by comparing one running hash per
 * cell with the hash that cell ended the last frame with. Begin seeds the hashes, Add and AddLight
 * fold in what is drawn, in drawing order, and Finish turns the differences into changed cells and
 * merged areas. Cut then reads those results, so it belongs after Finish, with the page and level
 * that the quad was added with.
 */
#include "engine/render/damage.h"

#include <algorithm>

#include "engine/render/upright.h"

namespace orv {

void Damage::Begin(const Rect& screen, Color background) {
  // Only Finish clears the flag, so a change of size is still remembered if Begin runs twice
  // before it.
  resized_ = grid_.Fit(screen) || resized_;
  const uint64_t start = Mix(Mix(uint64_t{0xCBF29CE484222325u}, background.r), background.g);
  // Each cell starts from the background's hash, so a new background colour changes even the cells
  // that nothing is drawn over.
  hashes_.assign(grid_.Count(), Mix(Mix(start, background.b), background.a));
  bent_.clear();
  bentCells_.clear();
}

void Damage::Add(uint64_t how, std::span<const Quad> quads, const Rect& clip, const Texture* page,
                 int level) {
  for (const Quad& quad : quads) {
    const Rect painted = BoundsOf(quad).Intersection(clip);
    if (painted.Empty()) continue;
    const uint64_t hash = HashOf(how, quad);
    const Coverage coverage(quad, page, level);
    const bool upright = !coverage.Turned();
    const size_t firstBent = bentCells_.size();
    const CellGrid::Cells cells = grid_.CellsOf(painted);
    for (int y = cells.y0; y <= cells.y1; ++y) {
      for (int x = cells.x0; x <= cells.x1; ++x) {
        if (!Reaches(coverage, x, y)) continue;
        Fold(grid_.Index(x, y), hash);
        if (!upright) bentCells_.push_back(grid_.Index(x, y));
      }
    }
    // Drawn whole, and so anew wherever its clip leaves it and it reaches.
    if (!upright) bent_.emplace_back(firstBent, bentCells_.size() - firstBent);
  }
}

void Damage::AddLight(uint64_t how, Color ambient, std::span<const Quad> glows, const Rect& clip) {
  // With the ambient colour mixed in here, the glow hashes below carry it too.
  how = Mix(Mix(Mix(Mix(how, ambient.r), ambient.g), ambient.b), ambient.a);
  // Its darkening lies over all the clip; each glow brightens its box and a little around.
  Fold(grid_.CellsOf(clip), how);
  for (const Quad& glow : glows) {
    const Rect box = BoundsOf(glow);
    const Vec2 reach(kGlowReach, kGlowReach);
    // A glow box from 100 to 120 counts from 92 to 128, less what the clip takes off.
    const Rect reached = Rect{box.min - reach, box.max + reach}.Intersection(clip);
    if (!reached.Empty()) Fold(grid_.CellsOf(reached), HashOf(how, glow));
  }
}

void Damage::Finish() {
  // All cells stay changed on the first frame, after Forget and after a change of size, when last_
  // may not even have the same number of cells.
  changed_.assign(grid_.Count(), 1);
  if (known_ && !resized_) {
    for (size_t cell = 0; cell < changed_.size(); ++cell) changed_[cell] = hashes_[cell] != last_[cell];
  }
  // Must come before all_ and the runs are worked out, since it marks further cells.
  Spread();
  all_ = std::ranges::all_of(changed_, [](uint8_t changed) { return changed != 0; });
  grid_.FindRuns(
      grid_.All(), [&](int x, int y) { return changed_[grid_.Index(x, y)] != 0; }, runs_);
  areas_.clear();
  areaCells_.clear();
  for (const CellGrid::Run& run : runs_) {
    if (!run.marked) continue;
    // areas_ and areaCells_ are filled in step, as Cut looks both up by one index.
    areas_.push_back(grid_.AreaOf(run.cells));
    areaCells_.push_back(run.cells);
  }
  std::swap(last_, hashes_);
  known_ = true;
  resized_ = false;
}

void Damage::Fold(const CellGrid::Cells& cells, uint64_t hash) {
  for (int y = cells.y0; y <= cells.y1; ++y) {
    for (int x = cells.x0; x <= cells.x1; ++x) Fold(grid_.Index(x, y), hash);
  }
}

// Till no quad that is not upright reaches both changed cells and cells left as they were.
void Damage::Spread() {
  // Marking one quad's cells can reach another already passed, hence the repeats. Say A reaches
  // cells 1 and 2, B reaches 2 and 3, and 3 changed: the first pass skips A and marks 2 through B,
  // the second marks 1 through A, the third finds nothing. Each repeat marks at least one more
  // cell, so it ends.
  for (bool spread = true; spread;) {
    spread = false;
    for (const auto& [first, count] : bent_) {
      const auto cells = std::span(bentCells_).subspan(first, count);
      const auto changed = [&](size_t cell) { return changed_[cell] != 0; };
      if (std::ranges::none_of(cells, changed) || std::ranges::all_of(cells, changed)) continue;
      for (const size_t cell : cells) changed_[cell] = 1;
      spread = true;
    }
  }
}

void Damage::Cut(const Quad& quad, const Rect& clip, const Texture* page, int level,
                 std::vector<Quad>& parts) const {
  const Rect bounds = BoundsOf(quad);
  const Coverage coverage(quad, page, level);
  const std::optional<Upright> upright = Upright::Of(quad);
  if (!upright) {
    // Spread left all the cells it reaches changed, or none.
    const Rect painted = bounds.Intersection(clip);
    if (painted.Empty()) return;
    const CellGrid::Cells cells = grid_.CellsOf(painted);
    for (int y = cells.y0; y <= cells.y1; ++y) {
      for (int x = cells.x0; x <= cells.x1; ++x) {
        // One changed cell is enough; returning at once keeps the quad from being added twice.
        if (changed_[grid_.Index(x, y)] && Reaches(coverage, x, y)) return parts.push_back(quad);
      }
    }
    return;
  }
  const CellGrid::Cells cells = grid_.CellsOf(bounds);
  const auto add = [&](const Rect& area) {
    // Parts are held to the quad's bounds, not to the clip, so they may extend past it.
    const Rect part = area.Intersection(bounds);
    if (!part.Empty()) parts.push_back(upright->Part(upright->FractionsOf(part)));
  };
  if (coverage.Somewhere()) {
    // Only the changed cells that it reaches, which off the bulbs of a string of lights are few.
    const auto marked = [&](int x, int y) { return changed_[grid_.Index(x, y)] && Reaches(coverage, x, y); };
    // reached_ is working memory shared between calls, so two calls of Cut on one Damage must not
    // overlap.
    grid_.FindRuns(cells, marked, reached_);
    for (const CellGrid::Run& run : reached_) {
      if (run.marked) add(grid_.AreaOf(run.cells));
    }
    return;
  }
  for (size_t at = 0; at < areas_.size(); ++at) {
    const CellGrid::Cells& area = areaCells_[at];
    // Areas come from the bottom row up, so for a quad in rows 2 to 4 the first area starting at
    // row 5 ends the search.
    if (area.y0 > cells.y1) break;
    if (area.y1 < cells.y0 || area.x1 < cells.x0 || area.x0 > cells.x1) continue;
    add(areas_[at]);
  }
}

}  // namespace orv
