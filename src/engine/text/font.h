#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

// The picture of one character.
struct GlyphBitmap {
  int left = 0;  // from the pen to its top left corner, y up
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // top row first
};

// The service that measures and rasterises the game's one typeface.
class Font {
 public:
  // The middle of a Chinese character above the baseline, in font sizes.
  static constexpr float kMiddle = 0.38f;

  // Throws when the font is neither packaged nor installed.
  Font();
  ~Font();

  // In font sizes.
  float Advance(char32_t character);
  // `outline` grows the shape by that many pixels, with round corners.
  GlyphBitmap Rasterise(char32_t character, int pixelSize, float outline);

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace orv
