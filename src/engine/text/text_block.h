#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/affine.h"
#include "engine/base/color.h"

namespace orv {

class DrawList;

enum class Align { Start, Center, End };  // left or top, middle, right or bottom

struct TextStyle {
  float size = 32;
  Color color;
  float outline = 0;  // how far the outline reaches beyond the glyphs
  Color outlineColor = kBlack;
  float drop = 0;  // a copy in the outline's colour, lowered by this much
  Align align = Align::Center;
  Align verticalAlign = Align::Center;
  float lineHeight = 1.3f;  // in font sizes
  bool wrap = false;
  float minSize = 0;  // when above 0, the text shrinks as far as this to fit its box
  bool rich = true;   // false shows tags as they are: for names that players type

  bool operator==(const TextStyle&) const = default;
};

// A laid-out piece of text. Tags: <color=name|#RGB|#RGBA>, <size=N>, <sprite name="Icons/金币">.
// All digits are equally wide, so that a countdown stands still.
class TextBlock {
 public:
  TextBlock();
  ~TextBlock();

  // Lays the text out in a box; a side of 0 is unbounded. Changing only colours needs no new layout.
  void Layout(std::string_view text, const TextStyle& style, Vec2 box);
  // The room that the laid-out text takes.
  Vec2 Size() const;
  // The left-bottom to right-top span of the laid-out text when it is aligned in `area`.
  Rect Extent(const Rect& area) const;
  // Draws it aligned in `area`, with the colours of `style`, multiplied by `tint`.
  void Draw(DrawList& list, const Affine& toScreen, const Rect& area, const TextStyle& style,
            Color tint) const;

 private:
  struct Lines;
  std::unique_ptr<Lines> lines_;
};

// The text as it reads, without its tags.
std::string StripTags(std::string_view text);

}  // namespace orv
