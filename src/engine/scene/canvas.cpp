/*
 * Sorts the canvases for drawing and fits their nodes to the screen, in design pixels. A
 * WorldCanvas instead shrinks its node to world units and draws its own children, so the scene's
 * sorting sees one graphic.
 */
#include "engine/scene/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/draw_scene.h"

namespace orv {
namespace {

struct SortedCanvases {
  std::vector<Canvas*> list;
};

}  // namespace

// The list is one shared buffer, refilled here: a later call clears it under anyone still walking
// an earlier result.
const std::vector<Canvas*>& Canvas::InOrder() {
  std::vector<Canvas*>& sorted = Service<SortedCanvases>().list;
  sorted.clear();
  // Sorting by insertion keeps equal orders as they came, and allocates nothing.
  const auto behind = [](const Canvas* a, const Canvas* b) { return a->order < b->order; };
  for (Canvas* canvas : All())
    sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), canvas, behind), canvas);
  return sorted;
}

void Canvas::PrepareLayout() {
  GetNode().size = TheScreen().CanvasSize();
}

void Canvas::Inherit(DrawContext& context) const {
  context.onCanvas = true;
}

void SafeArea::PrepareLayout() {
  const Insets& unsafe = TheScreen().unsafe;
  const float unit = TheScreen().PixelsPerUnit();
  GetNode().Stretch({unsafe.left / unit, unsafe.top / unit, unsafe.right / unit, unsafe.bottom / unit});
}

void WorldCanvas::OnAttach() {
  GetNode().Scaled(1 / kPixelsPerWorldUnit);
}

void WorldCanvas::Draw(const DrawContext& context) {
  // WorldPass divided toScreen by kPixelsPerWorldUnit, as for other graphics; multiplying undoes
  // that, or the children would shrink twice.
  DrawContext inside = context;
  // The node's own scale has converted the units already.
  inside.toScreen = context.toScreen * Affine::Of({0, 0}, 0, Vec2(kPixelsPerWorldUnit));
  inside.tint = context.tint * color;
  if (inside.tint.a <= 0) return;
  for (const auto& child : GetNode().GetChildren()) DrawInTreeOrder(*child, inside);
}

float PixelsPerUnitAt(const Node& node) {
  return node.GetInParents<Canvas>() || node.GetInParents<WorldCanvas>() ? 1 : kPixelsPerWorldUnit;
}

}  // namespace orv
