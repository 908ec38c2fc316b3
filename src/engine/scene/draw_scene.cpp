/*
 * Fills one draw list from back to front: the main camera's world, the canvases below
 * kAboveLifted, the lifted camera's world, then the other canvases. World graphics are collected
 * by a walk of the tree and sorted before drawing, while canvases draw straight down their tree.
 * Both walks give each node its own copy of the parent's context, so what a node changes reaches
 * only the nodes below it.
 */
#include "engine/scene/draw_scene.h"

#include "engine/base/radix_sort.h"
#include "engine/render/draw_list.h"
#include "engine/render/paint.h"
#include "engine/render/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/light.h"
#include "engine/scene/scene.h"

namespace orv {
namespace {

// The transform and rect are set before the components inherit, so each Inherit sees this node's
// own space and what the components before it changed.
DrawContext Enter(const Node& node, const DrawContext& parent) {
  DrawContext context = parent;
  context.toScreen = parent.toScreen * node.ToParent(parent.rect);
  context.rect = node.RectIn(parent.rect);
  for (const auto& component : node.Components()) {
    if (component->Live()) component->Inherit(context);
  }
  return context;
}

// The graphics that one camera sees, in drawing order. Kept between frames for its buffers.
class WorldPass {
 public:
  void Collect(const Camera& camera, DrawContext context) {
    items_.clear();
    order_.clear();
    next_ = 0;
    lifted_ = camera.drawsLiftedLayer;
    context.toScreen = camera.WorldToScreen();
    Visit(TheScene().Top(), context);
    // Graphics are met in tree order, which breaks ties, so only the layer and the order need sorting.
    RadixSort(order_, scratch_, kIndexBits);
  }

  // Draws what is left of the layers up to and including `last`.
  void DrawThrough(SortingLayer last) {
    for (; next_ < order_.size(); ++next_) {
      // Sorted graphics lie all over memory: fetch a few ahead, or a crowd waits on every one of them.
      if (next_ + 2 * kFetchAhead < order_.size()) __builtin_prefetch(&ItemAt(next_ + 2 * kFetchAhead));
      // The item must be in reach to read its graphic pointer, hence its own fetch four places
      // earlier.
      if (next_ + kFetchAhead < order_.size()) __builtin_prefetch(ItemAt(next_ + kFetchAhead).graphic);
      const Item& item = ItemAt(next_);
      // Returning leaves next_ on this item, so the next call resumes here: DrawWorld stops after
      // Sky, paints the light, then goes on to Overlay.
      if (item.graphic->sortingLayer > last) return;
      item.graphic->Draw(item.context);
    }
  }

  void DrawLight(const Camera& camera, DrawList& list) {
    if (AmbientLight::All().empty() || AmbientLight::All().front()->intensity >= 1) return;
    const Affine toScreen = camera.WorldToScreen();
    glows_.clear();
    for (const PointLight* light : PointLight::All()) {
      if (light->intensity <= 0) continue;
      glows_.push_back({toScreen * light->GetNode().WorldPosition(), toScreen.Turn(light->radius),
                        light->color.WithAlpha(light->intensity)});
    }
    PaintLight(list, AmbientLight::All().front()->Current(), glows_);
  }

 private:
  struct Item {
    Graphic* graphic;
    DrawContext context;
  };

  // One integer sorts by layer, then order, then place in the tree.
  static constexpr int kIndexBits = 28;
  static constexpr size_t kFetchAhead = 4;
  static constexpr uint64_t kIndexMask = (uint64_t{1} << kIndexBits) - 1;
  // The index takes bits 0 to 27, the order 28 to 59 and the layer the four from 60, so layers
  // must stay below 16 and items below 2^28. Subtracting the least int keeps negative orders
  // first: -1 becomes 2147483647 and 0 becomes 2147483648.
  static uint64_t Key(const Graphic& graphic, size_t index) {
    const auto order = static_cast<uint64_t>(int64_t{graphic.sortingOrder} - std::numeric_limits<int>::min());
    return (static_cast<uint64_t>(graphic.sortingLayer) << 32 | order) << kIndexBits | index;
  }

  const Item& ItemAt(size_t place) const { return items_[order_[place] & kIndexMask]; }

  void Visit(const Node& node, const DrawContext& parent) {
    if (!node.ActiveInHierarchy()) return;
    const DrawContext context = Enter(node, parent);
    // Canvas trees end here, as DrawCanvases draws them.
    if (context.onCanvas || context.tint.a <= 0) return;
    bool childrenDrawn = false;
    for (const auto& component : node.Components()) {
      Graphic* graphic = component->AsGraphic();
      if (!graphic) continue;
      // Noted before the checks below, so that a disabled graphic that draws its children, or one
      // left to the other camera, still keeps them out of this pass.
      childrenDrawn |= graphic->DrawsChildren();
      if (!graphic->Live() || (node.layer == kLiftedLayer) != lifted_) continue;
      order_.push_back(Key(*graphic, items_.size()));
      // Only the stored copy is turned to design pixels; the children still need the context in
      // world units.
      Affine& toScreen = items_.emplace_back(Item{graphic, context}).context.toScreen;
      toScreen.x /= kPixelsPerWorldUnit;
      toScreen.y /= kPixelsPerWorldUnit;
    }
    if (childrenDrawn) return;
    for (const auto& child : node.GetChildren()) Visit(*child, context);
  }

  std::vector<Item> items_;
  std::vector<uint64_t> order_;
  std::vector<uint64_t> scratch_;
  std::vector<Glow> glows_;
  size_t next_ = 0;
  bool lifted_ = false;
};

void DrawWorld(const Camera* camera, const DrawContext& screen) {
  if (!camera) return;
  // Both cameras share this pass, so one must finish drawing before the other collects.
  auto& pass = Service<WorldPass>();
  pass.Collect(*camera, screen);
  if (!camera->drawsLiftedLayer) {
    PaintRect(*screen.list, {}, screen.clip, camera->background);
    pass.DrawThrough(SortingLayer::Sky);
    pass.DrawLight(*camera, *screen.list);
  }
  pass.DrawThrough(SortingLayer::Overlay);
}

void DrawCanvases(bool aboveLifted, DrawContext screen) {
  screen.toScreen = TheScreen().CanvasToPixels();
  for (const Canvas* canvas : Canvas::InOrder()) {
    // Order 999 is drawn beneath the lifted world, 1000 above it.
    if ((canvas->order >= Canvas::kAboveLifted) == aboveLifted) DrawInTreeOrder(canvas->GetNode(), screen);
  }
}

}  // namespace

void DrawScene(DrawList& list) {
  const DrawContext screen{.list = &list, .clip = {{0, 0}, TheScreen().size}};
  // DrawInTreeOrder sets a clip only where it differs from the parent's, so the whole screen's
  // must be in force first.
  SetClip(list, screen.clip);
  DrawWorld(Camera::Main(), screen);
  DrawCanvases(false, screen);
  DrawWorld(Camera::Lifted(), screen);
  DrawCanvases(true, screen);
  list.Regroup();
}

void DrawInTreeOrder(const Node& node, const DrawContext& parent) {
  if (!node.ActiveInHierarchy()) return;
  const DrawContext context = Enter(node, parent);
  if (context.tint.a <= 0 || context.clip.Empty()) return;
  // The list's clip is state that outlasts this node: it is set for the subtree and put back
  // afterwards, or the siblings that follow would be cut by it.
  const bool clips = context.clip != parent.clip;
  if (clips) SetClip(*context.list, context.clip);
  for (const auto& component : node.Components()) {
    if (Graphic* graphic = component->AsGraphic(); graphic && graphic->Live()) graphic->Draw(context);
  }
  for (const auto& child : node.GetChildren()) DrawInTreeOrder(*child, context);
  if (clips) SetClip(*context.list, parent.clip);
}

}  // namespace orv
