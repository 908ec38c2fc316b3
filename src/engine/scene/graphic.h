#pragma once

#include <compare>

#include "engine/base/affine.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace orv {

class DrawList;

// Pictures are measured in design pixels; this many make one unit of the world.
inline constexpr float kPixelsPerWorldUnit = 100;

// What a node hands down to its graphics and its children.
struct DrawContext {
  DrawList* list = nullptr;
  Affine toScreen;
  Rect rect;  // the node's own
  Rect clip;  // screen pixels
  Color tint;
  bool grey = false;
  bool onCanvas = false;
};

// The world is drawn layer by layer. Night does not darken the overlay.
enum class SortingLayer { Ground, OnWorldObj, Sky, Overlay };

struct SortKey {
  SortingLayer layer = SortingLayer::OnWorldObj;
  int order = 0;

  auto operator<=>(const SortKey&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

// Something that is drawn: under a canvas in tree order, in the world by its sorting layer and order.
class Graphic : public Component {
 public:
  Color color;
  SortingLayer sortingLayer = SortingLayer::OnWorldObj;
  int sortingOrder = 0;

  SortKey Depth() const { return {sortingLayer, sortingOrder}; }

  // `context.toScreen` takes design pixels, in the world too.
  virtual void Draw(const DrawContext& context) = 0;
  // True when it draws the nodes below it itself.
  virtual bool DrawsChildren() const { return false; }
  Graphic* AsGraphic() final { return this; }
};

}  // namespace orv
