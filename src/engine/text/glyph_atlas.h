#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace orv {

struct GlyphBitmap;

struct Glyph {
  Texture* page = nullptr;  // null when there is nothing to draw
  Rect area;                // around the pen, in font sizes
  Rect uv;
};

// The service that keeps the characters drawn lately, each in a few sizes, on shared pages. When it has grown
// too large it starts afresh between two frames, so a Glyph is good for the current frame only.
class GlyphAtlas {
 public:
  // The character for a font size of `pixels` on screen, grown by `outline` font sizes.
  const Glyph& Get(char32_t character, float pixels, float outline);

  size_t GlyphCount() const { return glyphs_.size(); }

 private:
  // A row of a page, for glyphs of about one height.
  struct Shelf {
    Texture* page;
    int top;
    int height;
    int used;
  };

  void StartAfresh();
  Glyph Store(const GlyphBitmap& bitmap, int pixelSize);
  Shelf& ShelfFor(int width, int height);

  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::vector<std::unique_ptr<Texture>> pages_;
  std::vector<Shelf> shelves_;
  int64_t frame_ = 0;
};

}  // namespace orv
