#pragma once

#include <string>

#include "engine/scene/graphic.h"
#include "engine/text/text_block.h"

namespace orv {

// Text in its node's rectangle. `color` is the fill, taken from the style at first; its alpha fades the
// outline and the inline pictures too.
class Text : public Graphic {
 public:
  explicit Text(std::string content = {}, const TextStyle& look = {});

  std::string text;
  TextStyle style;

  void SetStyle(const TextStyle& look);
  // Where the glyphs are, in the node's space.
  Rect Extent();

  // On one line, or wrapped to the node's width when the style wraps.
  std::optional<Vec2> PreferredSize() override;
  void Draw(const DrawContext& context) override;

 private:
  // A layout, made anew only when what it depends on has changed.
  class Cache {
   public:
    const TextBlock& For(const std::string& text, const TextStyle& style, Vec2 box);

   private:
    TextBlock block_;
    std::string text_;
    TextStyle style_;
    Vec2 box_{-1, -1};
  };

  Cache drawn_, measured_;
};

}  // namespace orv
