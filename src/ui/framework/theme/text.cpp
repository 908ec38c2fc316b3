/*
 * Turns a Style into a full look and builds text nodes that differ in what settles their size. A
 * Label grows with its words, a Line has one row of a given width, a Paragraph wraps and grows
 * downwards, and a TextBox wraps inside a fixed size. All four go through AddText, which also sets
 * up the translation. The functions at the end make no nodes: they return strings with the tags
 * for colours and pictures written in.
 */
#include "ui/framework/theme/text.h"

#include "core/helpers/text_helpers.h"
#include "core/text/localized_elements.h"
#include "engine/base/format.h"
#include "engine/widgets/layout.h"
#include "ui/framework/theme/layout.h"
#include "ui/framework/theme/tone.h"

namespace orv::theme {
namespace {

// The floor for Line and TextBox, whose room is fixed, so that long words get smaller instead of
// running out of it.
constexpr float kSmallestSize = 20;

TextStyle Plain(float size, Color color) {
  return {.size = size, .color = color};
}

TextStyle Outlined(float size, Color color = kWhite) {
  // Outline and drop grow with the letters: size 60 gets an outline of 7 and a drop of 3.6.
  return {
      .size = size, .color = color, .outline = 1 + size * 0.1f, .outlineColor = kInk, .drop = size * 0.06f};
}

// The given text is translated at once, so that a window may read or replace it before the first frame.
Text& AddText(Node& parent, std::string name, std::string_view text, const TextStyle& look) {
  Node& node = parent.AddChild(std::move(name));
  Text& added = node.Add<Text>(std::string(text), look);
  // A text that starts empty gets no LocalizedText, so whoever fills it later has to bring words
  // that are already translated.
  if (!text.empty()) node.Add<LocalizedText>().Initalization();
  return added;
}

TextStyle Shrinking(Style style, Align align) {
  TextStyle look = Lettering(style);
  look.align = align;
  look.minSize = kSmallestSize;
  return look;
}

}  // namespace

TextStyle Lettering(Style style) {
  switch (style) {
    case Style::Heading:
      return Plain(44, kInk);
    case Style::Body:
      return Plain(36, kInk);
    case Style::Small:
      return Plain(29, Color::Hex(0x96653F));
    case Style::Number:
      return Plain(40, kInk);
    case Style::Accent:
      return Plain(38, Color::Hex(0xE2671F));
    case Style::Good:
      return Plain(36, Color::Hex(0x3C9440));
    case Style::Bad:
      return Plain(36, Color::Hex(0xE03F48));
    case Style::Display:
      return Outlined(88);
    case Style::Title:
      return Outlined(60);
    case Style::Strong:
      return Outlined(46);
    case Style::Light:
      return Outlined(36);
    case Style::Caption:
      return Outlined(28);
    case Style::Gold:
      return Outlined(64, Color::Hex(0xFFE066));
    case Style::OnDark:
      return Plain(28, Color::Hex(0xFFFDF5));
  }
  // Reached only by a value that has no case above. Leaving out a default lets the compiler warn
  // when a new Style is not handled.
  return {};
}

Text& Label(Node& parent, std::string name, std::string_view text, Style style) {
  Text& label = AddText(parent, std::move(name), text, Lettering(style));
  // The node follows its words from here on. Wide or Fixed can still take a side away from this
  // fitter.
  label.GetNode().Add<SizeFitter>();
  return label;
}

Text& Line(Node& parent, std::string name, std::string_view text, Style style, float width, Align align) {
  const TextStyle look = Shrinking(style, align);
  Text& line = AddText(parent, std::move(name), text, look);
  // The height comes from the full size of the letters, so a line that has to shrink keeps its
  // place in a layout. The outline counts above and below, which adds 14 for a Title. A width of 0
  // is for callers that stretch the line afterwards, as Counter does.
  line.GetNode().Sized(width, std::ceil(look.size * look.lineHeight + 2 * look.outline) + 1);
  return line;
}

Text& Paragraph(Node& parent, std::string name, std::string_view text, Style style, Align align) {
  TextStyle look = Lettering(style);
  look.wrap = true;
  look.align = align;
  look.lineHeight = 1.45f;
  Text& paragraph = AddText(parent, std::move(name), text, look);
  // Only the height is fitted: the width comes from the parent and decides where the lines break.
  Wide(paragraph.GetNode()).Add<SizeFitter>(SizeFitter::Height);
  return paragraph;
}

Text& TextBox(Node& parent, std::string name, std::string_view text, Style style, Vec2 size, Align align) {
  TextStyle look = Shrinking(style, align);
  look.wrap = true;
  Text& box = AddText(parent, std::move(name), text, look);
  box.GetNode().Sized(size);
  return box;
}

std::string Inline(std::string_view sprite) {
  return Format("<sprite name=\"{0}\">", sprite);
}

std::string Colored(std::string_view text, Style style) {
  // Channels run from 0 to 1 and are scaled to 255, then rounded, since cutting off the fraction
  // could lose a step. Accent gives E2671F; the alpha is not written.
  const Color color = Lettering(style).color * 255;
  return AllExtension::WrapColorDeco(
      text, Format("{0:02X}{1:02X}{2:02X}", RoundToInt(color.r), RoundToInt(color.g), RoundToInt(color.b)));
}

std::string WithPictures(std::string text) {
  // Each word is replaced in a pass of its own over the whole text.
  for (const std::string word : {"松饼图片", "爱心糖图片", "扳手图片", "盲盒券图片", "星级图片"}) {
    const std::string picture = Inline("Icons/" + word);
    for (size_t at = text.find(word); at != text.npos; at = text.find(word, at)) {
      // Inside a tag the word is already the name of its picture.
      const bool named = at > 0 && text[at - 1] == '/';
      if (!named) text.replace(at, word.size(), picture);
      // The step goes past the whole tag, which contains the word itself, so the search does not
      // stop at it again.
      at += named ? word.size() : picture.size();
    }
  }
  return text;
}

}  // namespace orv::theme
