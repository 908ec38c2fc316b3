#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/cell_grid.h"
#include "engine/render/draw_list.h"

namespace orv {

// Splits the end of a frame into what lies above all that changed of late, which a picture kept from frame to
// frame can show, and what must be drawn each frame beneath that picture. The interface above a lively park
// is mostly still, but for a pulsing button or a ticking clock: the parts of still quads beneath those are
// drawn each frame with them, and the rest goes into the picture.
//
// Moving the still parts above everything drawn each frame keeps the picture as long as none of them lies
// above a part that is drawn each frame: each part that is drawn each frame marks the cells of the screen
// that it paints, and a still quad over a marked cell is drawn each frame there too. A cell stays marked for
// a while after its last change, so that a pulse or a blinking light does not change the split from frame to
// frame; a scene in motion stays out of the picture whole.
class TopSplit {
 public:
  // How long a change keeps its cells marked, and a scene in motion its place.
  static constexpr int kMarkedFrames = 225;
  static constexpr int kMotionFrames = 45;

  // Splits the list's quads from `from` on; the earlier ones are drawn otherwise. A quad is still when the
  // last list split had one just like it, with the same brush, page and clip.
  void Split(const DrawList& list, size_t from);

  // The still quads, or their parts, in order: blended into a clear picture, then onto the frame, they give
  // what drawing them in their places would.
  const DrawList& Top() const { return top_; }
  // The rest of the quads from `from` on, or their parts, in order, light batches whole.
  const DrawList& Live() const { return live_; }
  // The cells that the top paints, as rectangles of the screen.
  const std::vector<Rect>& Footprint() const { return footprint_; }

 private:
  struct Mark {
    size_t fromEnd = 0;  // the nearest to the end of the list that a change in the cell was, in quads
    int64_t until = -1;  // the last frame that it counts in
  };
  struct Piece {
    size_t batch;
    Quad quad;
    bool top;
  };
  using Cells = CellGrid::Cells;
  using Run = CellGrid::Run;

  // Whether a part of the quad that far from the end must be drawn each frame over this cell.
  bool Marked(int x, int y, size_t fromEnd) const;
  void MarkCells(const Cells& cells);
  void Remember(const Cells& cells, size_t fromEnd);
  void FindFloor(const DrawList& list, size_t from);
  // Adds the quad's parts, in reverse order as the split goes from the end.
  void SplitStill(size_t batch, const Quad& quad, const Rect& clip, const Cells& cells, size_t fromEnd);
  void Rebuild(const DrawList& list);
  void FindFootprint();

  int64_t frame_ = 0;
  CellGrid grid_;
  std::vector<uint64_t> last_;  // the last list's quads, hashed, in order of their hashes
  std::vector<uint64_t> hashes_;
  std::vector<bool> changed_;  // by quad
  std::vector<Mark> marks_;
  // A scene in motion beneath, such as the park with its visitors, is drawn each frame whole: the parts of
  // its still quads would come and go as things move about. It begins where a share of the changes lies
  // above, the nearest to the end of late.
  size_t floor_ = 0;
  int64_t floorUntil_ = -1;
  std::vector<uint8_t> liveCells_;  // painted by parts drawn each frame after where the split has come to
  std::vector<uint8_t> topCells_;
  std::vector<Piece> pieces_;
  std::vector<Run> runs_;
  Rect screen_;
  DrawList top_;
  DrawList live_;
  std::vector<Rect> footprint_;
};

}  // namespace orv
