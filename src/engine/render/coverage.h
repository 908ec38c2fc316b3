#pragma once

#include <array>

#include "engine/render/draw_list.h"

namespace orv {

// Where drawing a quad may change the pixels beneath it. A clear premultiplied texel adds nothing and takes
// nothing, so an area whose pixels read only clear texels, at the level read and as far as filtering
// reaches, is left as it was: between the rays of a turning fan, or off the bulbs of a string of lights.
class Coverage {
 public:
  // Of a quad drawn from that page at that mipmap level; without a page, or one not yet known, everywhere.
  Coverage(const Quad& quad, const Texture* page, int level);

  // How many texels of the first level filtering reads past a sample at that level: a level's texel is the
  // mean of a square of the first's, and a bilinear look-up reads the next one over; one more for rounding.
  static float ReachAt(int level) { return float(2 << level) + 1; }

  // Whether the quad is not upright.
  bool Turned() const { return turned_; }
  // Whether some areas are known to be left as they were.
  bool Somewhere() const { return page_ != nullptr || turned_; }
  // Whether the quad may change a pixel of that area of the screen.
  bool Reaches(const Rect& area) const;

 private:
  bool Meets(const Rect& area) const;

  // A quad that is not upright leaves the corners of its box alone: it paints only the pixels whose centres
  // lie within it. Across each of its edges, the span of the quad, along the edge's unit normal.
  struct Span {
    Vec2 normal;
    float low, high;
  };
  bool turned_ = false;
  Rect box_;
  std::array<Span, 4> spans_{};
  size_t spanCount_ = 0;
  const Texture* page_ = nullptr;  // null where it may change any pixel that it covers
  Vec2 corner_;                    // its first corner on the screen
  Vec2 texel_;                     // and on the page, in texels of the first level
  Vec2 alongX_, alongY_;           // the texels that a pixel to the right, or up, moves by
  float reach_ = 0;                // how many texels of the first level filtering reads past a sample
};

}  // namespace orv
