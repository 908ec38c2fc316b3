#pragma once

#include <string>

#include "engine/scene/graphic.h"
#include "engine/scene/node.h"
#include "engine/scene/roster.h"

namespace orv {

// The root of a piece of interface: its node covers the screen, and all below it is drawn in tree order.
// Canvases do not nest.
class Canvas : public Rostered<Canvas> {
 public:
  // Canvases from this order on are drawn above the lifted layer of the world.
  static constexpr int kAboveLifted = 1000;

  explicit Canvas(int drawOrder = 0) : order(drawOrder) {}

  const int order;

  // The live canvases from back to front.
  static const std::vector<Canvas*>& InOrder();

  void OnAttach() override { PrepareLayout(); }
  void PrepareLayout() override;
  void Inherit(DrawContext& context) const override;
};

// Keeps its node stretched over the part of its parent that no notch hides.
class SafeArea : public Component {
 public:
  void OnAttach() override { PrepareLayout(); }
  void PrepareLayout() override;
};

// A piece of interface that stands in the world, such as a name plate: sorted as one thing, with the nodes
// below it laid out in design pixels and drawn in tree order. It takes no presses. Its node's scale converts
// the units, so animate a child.
class WorldCanvas : public Graphic {
 public:
  void OnAttach() override;
  void Draw(const DrawContext& context) override;
  bool DrawsChildren() const override { return true; }
};

// How many design pixels one unit of the node's space holds.
float PixelsPerUnitAt(const Node& node);

}  // namespace orv
