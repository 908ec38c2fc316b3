#pragma once

// Where the player types, and where they choose among texts.

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace orv {

class Dropdown;
class TextField;

namespace theme {

// A pill to type one line in. The placeholder is shown as it is.
TextField& Field(Node& parent, std::string name, std::string_view placeholder, Vec2 size);
// A pill that shows the choice and unfolds the options over the canvas.
Dropdown& Choice(Node& parent, std::string name, Vec2 size);

}  // namespace theme
}  // namespace orv
