#pragma once

// What the machine, the box openings and the announcement of a series have in common.

#include <string>
#include <string_view>

#include "ui/framework/parts_fwd.h"

namespace orv::stage {

// A picture at its own size, with the origin of its drawing on the node's position.
Image& Piece(Node& parent, std::string name, std::string_view sprite);
// A white picture as coloured light.
Image& Light(Node& parent, std::string name, std::string_view sprite, float side);
// Darkens the whole screen and stops every press.
Image& Darkness(Node& root);
// A cone of light from above the screen.
void Spotlight(Node& parent);
// The whole screen as a button. A swipe over it is not a tap.
Button& TapAnywhere(Node& root);
Text& ContinueHint(Node& root);
// The reward burst, where `spot` is, above the pop-out whose root is given.
void Burst(const Node& popOut, const Node& spot);

const Sprite* SeriesBox(int series);
const Sprite* SeriesTitle(int series);

}  // namespace orv::stage
