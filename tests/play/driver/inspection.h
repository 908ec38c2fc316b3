#pragma once

// The scene as a player would see it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace orv {

// Active, and not faded out, scaled to nothing or slid off the screen. What scrolling or moving the camera
// would reveal counts as shown.
bool IsShown(const Node& node);

// The shown nodes of a "/" path. Its first name lies at any depth, as does one after "**"; any other is a
// direct child. "Name[2]" keeps only the second match.
std::vector<Node*> FindShown(std::string_view path);
// The same, but throws when there are none.
std::vector<Node*> RequireShown(std::string_view path);

bool InWorld(const Node& node);
// In screen pixels: the node's collider, rectangle or picture, or else all that lies below it.
Rect ScreenRect(const Node& node);
// In screen pixels: a rectangle in the node's space.
Rect ScreenRectOf(const Node& node, const Rect& local);
// The shown texts on and below the node, without tags, a space between them.
std::string ShownText(const Node& node);

// A line for the node and each shown one below it: path, "x,y wxh" from the top left, text.
std::string DescribeTree(const Node& node);

}  // namespace orv
