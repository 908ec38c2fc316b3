#pragma once

#include <optional>
#include <vector>

#include "engine/text/text_block.h"

namespace orv {

struct Sprite;

// A text measured and broken into lines, before it is aligned in an area. Lengths are at full size: multiply
// them by `shrink`.
struct TextLayout {
  // A character or an inline picture.
  struct Piece {
    char32_t character;
    const Sprite* picture;
    std::optional<Color> color;
    float size;
    float advance;
  };

  struct Line {
    size_t first;
    size_t end;  // before the spaces at which the line was wrapped
    float width;
    float size;  // of its largest piece
  };

  // The height of an inline picture, in font sizes.
  static constexpr float kPictureHeight = 1.2f;

  // A side of 0 leaves the box unbounded.
  void Build(std::string_view text, const TextStyle& style, Vec2 box);

  std::vector<Piece> pieces;
  std::vector<Line> lines;
  Vec2 size{0, 0};
  float lineHeight = 1;
  float shrink = 1;
};

}  // namespace orv
