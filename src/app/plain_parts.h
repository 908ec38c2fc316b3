#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace orv {

class Text;

// The few parts of the screens that come before the game, and must show even when its data is damaged: they
// use a picture if it is there, and do without if it is not.
namespace plain {

// Covers its parent, and stops presses.
Node& Sheet(Node& parent, std::string name, Color color);
Node& Panel(Node& parent, std::string name, std::string_view sprite, Vec2 size);
// Wraps, and shrinks if it must, to stay inside `size`.
Text& Label(Node& parent, std::string name, std::string text, float fontSize, Vec2 size);
// Returns its label; the button is that label's parent.
Text& PushButton(Node& parent, std::string name, std::string text, Vec2 position, Action onClick);

}  // namespace plain
}  // namespace orv
