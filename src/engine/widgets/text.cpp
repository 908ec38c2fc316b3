/*
 * Measures and draws a text through two cached layouts. Drawing asks for the node's whole box and
 * measuring for a width at most, so a shared cache could be laid out again at each switch between
 * them.
 */
#include "engine/widgets/text.h"

#include "engine/scene/node.h"

namespace orv {
namespace {

// Weighs the channels by brightness, then goes 30% of the way to white: pure red has 0.3 and
// becomes 0.51.
Color Greyed(Color color) {
  // Lifted towards white, like the pictures of a disabled button.
  const float grey = Mix(0.3f * color.r + 0.59f * color.g + 0.11f * color.b, 1.0f, 0.3f);
  return {grey, grey, grey, color.a};
}

}  // namespace

Text::Text(std::string content, const TextStyle& look) : text(std::move(content)) {
  SetStyle(look);
}

void Text::SetStyle(const TextStyle& look) {
  style = look;
  color = look.color;
}

Rect Text::Extent() {
  const Rect rect = GetNode().LocalRect();
  return drawn_.For(text, style, rect.Size()).Extent(rect);
}

std::optional<Vec2> Text::PreferredSize() {
  const Vec2 size = measured_.For(text, style, {style.wrap ? GetNode().Size().x : 0, 0}).Size();
  // Rounded up, or the text might not fit the very size that it asked for.
  return Vec2(std::ceil(size.x), std::ceil(size.y));
}

void Text::Draw(const DrawContext& context) {
  if (text.empty() || color.a <= 0) return;
  TextStyle look = style;
  // The fill's alpha moves into the tint below, where it fades the outline and pictures as well.
  look.color = color.WithAlpha(1);
  if (context.grey) {
    look.color = Greyed(look.color);
    look.outlineColor = Greyed(look.outlineColor);
  }
  // Looked up by the plain style, not by look, so greying or fading does not cause a new layout.
  drawn_.For(text, style, context.rect.Size())
      .Draw(*context.list, context.toScreen, context.rect, look,
            context.tint.WithAlpha(context.tint.a * color.a));
}

const TextBlock& Text::Cache::For(const std::string& text, const TextStyle& style, Vec2 box) {
  box = {std::max(box.x, 0.0f), std::max(box.y, 0.0f)};
  // A box is never negative here, so the initial box_ of -1 forces a layout on the first call.
  if (text != text_ || style != style_ || box != box_) {
    block_.Layout(text, style, box);
    text_ = text;
    style_ = style;
    box_ = box;
  }
  return block_;
}

}  // namespace orv
