#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/cell_grid.h"
#include "engine/render/coverage.h"
#include "engine/render/draw_list.h"
#include "engine/render/quad_hash.h"

namespace orv {

// The cells of the screen whose pixels may differ from the last frame's. Each cell keeps a hash of all that
// is drawn over it, in order: where the same quads are drawn in the same way and order, and under the same
// light, the cell shows what it showed, and a picture of the last frame can stand for it. A cell where a quad
// reads only clear texels is left as it was by the quad, which then does not count there. A quad that is not
// upright cannot be cut along the cells, so where it reaches a changed cell, all the cells it reaches change.
class Damage {
 public:
  // A glow reaches this far past its box, since light is drawn small and read back smoothed.
  static constexpr float kGlowReach = 8;

  // Starts a frame, which `Finish` compares with the last one.
  void Begin(const Rect& screen, Color background);
  // Quads drawn in order, each within the clip, from that page at that mipmap level; `how` tells how they are
  // drawn: the page, the level read.
  void Add(uint64_t how, std::span<const Quad> quads, const Rect& clip, const Texture* page, int level);
  void AddLight(uint64_t how, Color ambient, std::span<const Quad> glows, const Rect& clip);
  void Finish();
  // Makes every cell of the next list count as changed.
  void Forget() { known_ = false; }

  bool All() const { return all_; }
  bool None() const { return areas_.empty(); }
  // The changed cells, as rectangles of the screen that do not overlap, from the bottom row up.
  const std::vector<Rect>& Areas() const { return areas_; }
  // Adds the parts of the quad that lie in changed cells that it reaches; one that is not upright, whole
  // where it reaches any within its clip.
  void Cut(const Quad& quad, const Rect& clip, const Texture* page, int level,
           std::vector<Quad>& parts) const;

 private:
  void Fold(size_t cell, uint64_t hash) { hashes_[cell] = Mix(hashes_[cell], hash); }
  bool Reaches(const Coverage& coverage, int x, int y) const {
    return !coverage.Somewhere() || coverage.Reaches(grid_.AreaOf({x, y, x, y}));
  }
  void Fold(const CellGrid::Cells& cells, uint64_t hash);
  void Spread();

  CellGrid grid_;
  std::vector<uint64_t> hashes_;
  std::vector<uint64_t> last_;
  std::vector<uint8_t> changed_;
  // The cells that each quad that is not upright reaches, as a first and a count of bentCells_.
  std::vector<std::pair<size_t, size_t>> bent_;
  std::vector<size_t> bentCells_;
  std::vector<CellGrid::Run> runs_;
  mutable std::vector<CellGrid::Run> reached_;  // Cut's
  std::vector<CellGrid::Cells> areaCells_;
  std::vector<Rect> areas_;
  bool resized_ = false;
  bool known_ = false;
  bool all_ = true;
};

}  // namespace orv
