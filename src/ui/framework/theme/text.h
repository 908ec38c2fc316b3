#pragma once

// The theme's lettering. A text given here is translated; one assigned later is shown as it is.

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace orv {

enum class Style {
  // Dark, for cream and paper.
  Heading,  // 44
  Body,     // 36
  Small,    // 29, paler
  Number,   // 40
  Accent,   // 38, orange
  Good,     // 36, green
  Bad,      // 36, red
  // White with an outline, for colours and pictures.
  Display,  // 88
  Title,    // 60
  Strong,   // 46
  Light,    // 36
  Caption,  // 28
  Gold,     // 64, yellow
  // Plain cream, for dark wells.
  OnDark,  // 28
};

namespace theme {

TextStyle Lettering(Style style);

// One line, as wide as its text.
Text& Label(Node& parent, std::string name, std::string_view text = {}, Style style = Style::Body);
// One line in a fixed width; a long text shrinks.
Text& Line(Node& parent, std::string name, std::string_view text, Style style, float width,
           Align align = Align::Center);
// Wraps at the parent's inner width and is as tall as it needs.
Text& Paragraph(Node& parent, std::string name, std::string_view text = {}, Style style = Style::Body,
                Align align = Align::Center);
// Wraps in a fixed box; a long text shrinks.
Text& TextBox(Node& parent, std::string name, std::string_view text, Style style, Vec2 size,
              Align align = Align::Center);

// Rich text: a picture in the line, and words in the colour of another style.
std::string Inline(std::string_view sprite);
std::string Colored(std::string_view text, Style style);
// Turns the words that stand for pictures in the game's texts ("星级图片", "松饼图片"...) into those
// pictures.
std::string WithPictures(std::string text);

}  // namespace theme

}  // namespace orv
