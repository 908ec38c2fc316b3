#pragma once

// What the workshop's three rooms are put together from. They are composed round the centre of the screen,
// and their walls and floors reach its edges at any shape.

#include <string>
#include <string_view>

#include "ui/framework/parts_fwd.h"

namespace orv {

struct AssembleInfo;

namespace diy {

// The height of the tab strip along the bottom.
inline constexpr float kTabStripHeight = 170;

// A picture repeated over the whole screen.
void Wall(Node& room, std::string_view sprite);
// The same from the height `top` down.
void Floor(Node& room, std::string_view sprite, float top);
// One row of a repeated picture across the screen, hanging from the height `top`.
Node& Strip(Node& room, std::string name, std::string_view sprite, float top);

const Sprite* PartIcon(const AssembleInfo& part);

}  // namespace diy
}  // namespace orv
