#pragma once

// Pictures, and the surfaces that content stands on. A surface with a side of 0 gets it from AsRow, AsColumn,
// Wide or Stretch.

#include <string>
#include <string_view>

#include "engine/widgets/image.h"
#include "ui/framework/theme/text.h"
#include "ui/framework/theme/tone.h"

namespace orv::theme {

// A picture fitted into `size`; with no size, at its own. The name may be empty for one set later.
Image& Picture(Node& parent, std::string name, std::string_view sprite, Vec2 size = {0, 0});
Image& Picture(Node& parent, std::string name, const Sprite* sprite, Vec2 size = {0, 0});
Image& Icon(Node& parent, std::string name, std::string_view sprite, float side);
// A piece of scenery at its own size, with its own pivot at `at`.
Image& Prop(Node& parent, std::string name, std::string_view sprite, Vec2 at = {0, 0});
// Words painted into a picture are read in the profile's language: in English it shows the picture named as
// its own with "_en" after it, which must be there, and so do the pictures set later that have one.
Image& Localized(Image& picture);
// A picture over the whole of its parent, outside its layout.
Image& Cover(Node& parent, std::string name, std::string_view sprite, const Insets& margin = {});

// Any nine-sliced picture: "UI/paper", "UI/pill", "UI/well", "UI/glass", "UI/speech"...
Node& Surface(Node& parent, std::string name, std::string_view sprite, Vec2 size = {0, 0});
// A sunken area inside a frame: the ground of a list.
Node& Panel(Node& parent, std::string name, Vec2 size = {0, 0});
// A raised row or cell: white, or in a tone.
Node& Card(Node& parent, std::string name, Vec2 size = {0, 0});
Node& Card(Node& parent, std::string name, Tone tone, Vec2 size = {0, 0});
// An outlined cream board that stands on a backdrop or a picture.
Node& Board(Node& parent, std::string name, Vec2 size = {0, 0});
// A square frame for an item's picture.
Image& Slot(Node& parent, std::string name, Tone tone, float side);

// Lettered shapes. The text is a child of the shape, which Holder gives: place and hide that.
Text& Ribbon(Node& parent, std::string name, std::string_view text, Tone tone, float width = 680);
Text& Tag(Node& parent, std::string name, std::string_view text, Tone tone);
Text& Well(Node& parent, std::string name, std::string_view text = {});
// A heading between two stitched lines, as wide as its parent.
Text& Section(Node& parent, std::string name, std::string_view text);
inline Node& Holder(const Component& part) {
  return *part.GetNode().Parent();
}

Node& Separator(Node& parent);
// What a list shows while it has nothing: a picture, a heading and a line of advice.
Node& EmptyNote(Node& parent, std::string name, std::string_view sprite, std::string_view title,
                std::string_view advice);

}  // namespace orv::theme
