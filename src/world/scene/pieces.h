#pragma once

// The small steps that park objects are put together from.

#include <string>

#include "core/effects/sorting_order.h"
#include "core/resources/resource_manager.h"
#include "engine/input/collider.h"
#include "engine/motion/puppet.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite_renderer.h"
#include "world/scene/layout_entry.h"

namespace orv {

// The outline colour of all the park's drawings.
inline constexpr Color kParkInk = Color::Hex(0x65361B);

// From back to front, what is drawn above the night.
enum OverlayOrder { kHaloOrder, kPlateOrder, kPlateTextOrder, kBalloonOrder, kEffectOrder, kNumberOrder };

void PutOnOverlay(Graphic& graphic, int order);

// A child at the point that the entry gives.
Node& AddPoint(Node& parent, std::string name, const LayoutEntry& point);

// Draws the graphic `offset` above the depth at which `feet` stands.
template <class T>
T& SortAt(T& graphic, const Node& feet, int offset = 0) {
  graphic.sortingOrder = FunctionScript::GetSoringOrder(feet) + offset;
  return graphic;
}

// A child picture at the parent's depth. The second form takes a {"sprite", "at"} entry.
SpriteRenderer& AddPicture(Node& parent, std::string name, const Sprite* sprite, int offset = 0);
SpriteRenderer& AddPicture(Node& parent, std::string name, const LayoutEntry& piece, int offset = 0);
// Scales the picture's node so that its longer side measures `size`.
void FitPicture(SpriteRenderer& picture, float size);

// A child that shows the layout's "puppet", and the name of a clip that a puppet must have.
Puppet& AddFigure(Node& parent, const LayoutEntry& layout, int offset = 0);
std::string ClipOf(const Puppet& puppet, const LayoutEntry& clip);

// The tap shape of something that stands still.
Collider& AddCollider(Node& node, const LayoutEntry& shape);
// The tap shape of something small, which wins over the buildings around it.
Collider& AddFrontCollider(Node& node, const LayoutEntry& shape);

// Grows a node from nothing, with a little overshoot.
void PopIn(Node& node, float duration);

}  // namespace orv
