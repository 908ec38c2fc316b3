#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace orv {

// The screen cut into square cells, which pictures kept from frame to frame are redrawn by.
class CellGrid {
 public:
  static constexpr float kCellPixels = 16;

  struct Cells {
    int x0, y0, x1, y1;  // inclusive
  };
  // Cells alike in a row, joined with a like run below.
  struct Run {
    Cells cells;
    bool marked;
  };

  // Whether the screen's size changed, which leaves nothing known of its cells.
  bool Fit(const Rect& screen) {
    const int columns = std::max(1, static_cast<int>(std::ceil(screen.Width() / kCellPixels)));
    const int rows = std::max(1, static_cast<int>(std::ceil(screen.Height() / kCellPixels)));
    screen_ = screen;
    const bool changed = columns != columns_ || rows != rows_;
    columns_ = columns;
    rows_ = rows;
    return changed;
  }

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  size_t Count() const { return static_cast<size_t>(columns_) * rows_; }
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * columns_ + x; }
  Cells All() const { return {0, 0, columns_ - 1, rows_ - 1}; }

  // The cells that an area paints: one that ends on a cell's edge paints nothing of the next one.
  Cells CellsOf(const Rect& area) const {
    const auto cell = [](float at, int count) {
      return std::clamp(static_cast<int>(std::floor(at / kCellPixels)), 0, count - 1);
    };
    const auto last = [&](float at, int count) { return cell(std::nextafter(at, -INFINITY), count); };
    const Vec2 low = area.min - screen_.min, high = area.max - screen_.min;
    return {cell(low.x, columns_), cell(low.y, rows_), last(high.x, columns_), last(high.y, rows_)};
  }

  Rect AreaOf(const Cells& cells) const {
    const Vec2 low = screen_.min + Vec2(cells.x0, cells.y0) * kCellPixels;
    const Vec2 high = screen_.min + Vec2(cells.x1 + 1, cells.y1 + 1) * kCellPixels;
    return Rect{low, high}.Intersection(screen_);
  }

  // Of a map of the grid's cells, a byte each: sets those cells, or tells whether any or all of them are set.
  void Fill(std::vector<uint8_t>& map, const Cells& cells) const {
    for (int y = cells.y0; y <= cells.y1; ++y)
      std::fill_n(map.begin() + RowStart(cells, y), Across(cells), 1);
  }
  bool Any(const std::vector<uint8_t>& map, const Cells& cells) const {
    for (int y = cells.y0; y <= cells.y1; ++y) {
      const auto row = map.begin() + RowStart(cells, y);
      if (std::any_of(row, row + Across(cells), [](uint8_t set) { return set != 0; })) return true;
    }
    return false;
  }
  bool Every(const std::vector<uint8_t>& map, const Cells& cells) const {
    for (int y = cells.y0; y <= cells.y1; ++y) {
      const auto row = map.begin() + RowStart(cells, y);
      if (!std::all_of(row, row + Across(cells), [](uint8_t set) { return set != 0; })) return false;
    }
    return true;
  }

  // Cuts the cells into runs by what `marked(x, y)` says of each.
  template <class IsMarked>
  void FindRuns(const Cells& cells, const IsMarked& marked, std::vector<Run>& runs) const {
    runs.clear();
    for (int y = cells.y0; y <= cells.y1; ++y) {
      for (int x = cells.x0; x <= cells.x1;) {
        const bool kind = marked(x, y);
        int end = x;
        while (end < cells.x1 && marked(end + 1, y) == kind) ++end;
        const auto like = std::ranges::find_if(runs, [&](const Run& run) {
          return run.cells.y1 == y - 1 && run.cells.x0 == x && run.cells.x1 == end && run.marked == kind;
        });
        if (like != runs.end()) {
          like->cells.y1 = y;
        } else {
          runs.push_back({{x, y, end, y}, kind});
        }
        x = end + 1;
      }
    }
  }

 private:
  std::ptrdiff_t RowStart(const Cells& cells, int y) const {
    return static_cast<std::ptrdiff_t>(Index(cells.x0, y));
  }
  static int Across(const Cells& cells) { return cells.x1 - cells.x0 + 1; }

  Rect screen_;
  int columns_ = 0;
  int rows_ = 0;
};

}  // namespace orv
