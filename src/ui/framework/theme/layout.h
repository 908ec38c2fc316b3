#pragma once

// Containers. Rows, columns and grids are as large as their content until they are given a size.

#include <string>

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace orv::theme {

inline constexpr float kGap = 24;

Node& Row(Node& parent, std::string name, const LayoutOptions& options = {.gap = kGap});
Node& Column(Node& parent, std::string name, const LayoutOptions& options = {.gap = kGap});
Node& Grid(Node& parent, std::string name, int columns, Vec2 cell,
           const LayoutOptions& options = {.gap = kGap});
// Makes a node that exists, a card say, lay its children out. It keeps a width or height that it has been
// given (or stretched to), and fits the other to its content.
Node& AsRow(Node& node, const LayoutOptions& options = {.gap = kGap, .padding = Insets::All(kGap)});
Node& AsColumn(Node& node, const LayoutOptions& options = {.gap = kGap, .padding = Insets::All(kGap)});

// As wide as the inside of its parent; with a height, that tall too.
Node& Wide(Node& node);
Node& Wide(Node& node, float height);
// Fixes the size of a container.
Node& Fixed(Node& node, Vec2 size);
// Takes the room left over in a row or column whose own length is fixed.
Node& Flexible(Node& node);
// Empty room: a fixed gap, or with 0 whatever is left over.
Node& Spacer(Node& parent, float length = 0);
// Takes it out of its parent's layout and centres it on a point of the parent: for marks and badges.
Node& Float(Node& node, Vec2 point, Vec2 offset = {0, 0});

// Lists that scroll, filling their parent; rows go under Content(). In a row or column, size the view's node.
ScrollView& ScrollList(Node& parent, std::string name, float gap = 16);
ScrollView& ScrollRow(Node& parent, std::string name, float gap = 16);
ScrollView& ScrollGrid(Node& parent, std::string name, int columns, Vec2 cell, float gap = 16);

}  // namespace orv::theme
