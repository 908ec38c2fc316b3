/*
 * Turns a character at a size on screen into a spot on a texture page, rasterising it the first
 * time it is asked for. Get rounds the request to a cached size and outline; on a miss Store
 * copies the bitmap onto a shelf that ShelfFor finds or opens. Glyphs and shelves point into the
 * pages without owning them, so all three are cleared together.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/engine.h"
#include "engine/text/font.h"

namespace orv {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMostPages = 10;
constexpr int kMargin = 1;  // clear texels round a glyph, for the filter to fade into
constexpr int kShelfStep = 8;

constexpr int kRasterSizes[] = {16, 23, 32, 45, 64, 90, 128, 181, 256};
// Small text is rasterised larger than it shows, which keeps it crisp between whole pixels.
constexpr float kOversampling = 1.4f;
constexpr float kMostOversampledSize = 90;
constexpr float kOutlineStepsPerPixel = 4;

int RasterSizeFor(float pixels) {
  // 20 pixels ask for 28 and get 32; 80 stop at 90 rather than 112. Above 181 the answer is 256,
  // however large the text.
  const float wanted = std::max(pixels, std::min(pixels * kOversampling, kMostOversampledSize));
  return *std::lower_bound(std::begin(kRasterSizes), std::end(kRasterSizes) - 1, wanted);
}

}  // namespace

const Glyph& GlyphAtlas::Get(char32_t character, float pixels, float outline) {
  // Only the first Get of a frame may clear, because glyphs handed out earlier in the frame still
  // point into the pages. Until then the page count may run past the limit.
  if (pages_.size() > kMostPages && frame_ != Time().frame) StartAfresh();
  frame_ = Time().frame;

  const int size = RasterSizeFor(pixels);
  // An outline of a whole font size still fits a page.
  const int outlineSteps = RoundToInt(Clamp01(outline) * size * kOutlineStepsPerPixel);
  // The size is at most 256 and outlineSteps at most 1024, so each keeps to its own 16 bits.
  const uint64_t key = uint64_t{character} << 32 | size << 16 | outlineSteps;
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) {
    entry->second =
        Store(Service<Font>().Rasterise(character, size, outlineSteps / kOutlineStepsPerPixel), size);
  }
  return entry->second;
}

void GlyphAtlas::StartAfresh() {
  glyphs_.clear();
  shelves_.clear();
  pages_.clear();
}

Glyph GlyphAtlas::Store(const GlyphBitmap& bitmap, int pixelSize) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  if (bitmap.coverage.empty() || std::max(width, height) > kPageSize) return {};
  Shelf& shelf = ShelfFor(width, height);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(&bitmap.coverage[y * bitmap.width], bitmap.width,
                &shelf.page->mask[(shelf.top + kMargin + y) * kPageSize + shelf.used + kMargin]);
  }
  shelf.page->MarkChanged(shelf.top, shelf.top + height);

  const Vec2 corner(bitmap.left - kMargin, bitmap.top + kMargin - height);
  // Mask rows run downwards while the area runs upwards, so uv starts at the last row and its
  // height is negative.
  const Vec2 texel(shelf.used, shelf.top + height);
  shelf.used += width;
  return {shelf.page,
          {corner / Vec2(pixelSize), (corner + Vec2(width, height)) / Vec2(pixelSize)},
          {texel / Vec2(kPageSize), (texel + Vec2(width, -height)) / Vec2(kPageSize)}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= kPageSize) return shelf;
  }
  // With no shelf yet, the top counts as a full page, which forces the first page.
  int top = shelves_.empty() ? kPageSize : shelves_.back().top + shelves_.back().height;
  if (top + height > kPageSize) {
    pages_.push_back(std::make_unique<Texture>(kPageSize, kPageSize));
    top = 0;
  }
  return shelves_.emplace_back(Shelf{pages_.back().get(), top, height, 0});
}

}  // namespace orv
