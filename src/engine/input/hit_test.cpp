/*
 * Finds the node under a screen pixel. The interface is searched depth first from the front canvas
 * back, the world by asking every live collider list entry in turn, and the world counts only when
 * no canvas node took the point. PressTarget then climbs from the node found to one whose handler
 * wants the press.
 */
#include "engine/input/hit_test.h"

#include "engine/input/collider.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"

namespace orv {
namespace {

Node* HitBelow(Node& node, Vec2 inParent, const Rect& parentRect) {
  // A zero scale would leave the conversion below without an inverse.
  if (!node.ActiveInHierarchy() || node.scale.x == 0 || node.scale.y == 0) return nullptr;
  const Vec2 local = node.ToParent(parentRect).Inverse() * inParent;
  bool hit = false;
  for (const auto& component : node.Components()) {
    if (!component->Live()) continue;
    // A refusal hides the whole subtree from the point, not just this node.
    if (!component->LetsHitIn(local)) return nullptr;
    hit = hit || component->TakesHit(local);
  }
  const Rect rect = node.RectIn(parentRect);
  // The last child is asked first, and the node itself answers only when no child does.
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (Node* found = HitBelow(node.Child(i), local, rect)) return found;
  }
  return hit ? &node : nullptr;
}

}  // namespace

Node* HitUi(Vec2 pixel) {
  const auto& canvases = Canvas::InOrder();
  for (auto front = canvases.rbegin(); front != canvases.rend(); ++front) {
    if (Node* found = HitBelow((*front)->GetNode(), TheScreen().ToCanvas(pixel), {})) return found;
  }
  return nullptr;
}

Node* HitWorld(Vec2 pixel) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Vec2 world = camera->ScreenToWorld(pixel);
  const Collider* front = nullptr;
  for (const Collider* collider : Collider::All()) {
    // With >=, the later of two equally deep colliders wins.
    if (collider->Contains(world) && (!front || collider->Depth() >= front->Depth())) front = collider;
  }
  return front ? &front->GetNode() : nullptr;
}

Node* Hit(Vec2 pixel) {
  Node* ui = HitUi(pixel);
  return ui ? ui : HitWorld(pixel);
}

Node* PressTarget(Node* hit) {
  for (Node* node = hit; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      const auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (handler && handler->Live() && handler->WantsPress()) return node;
    }
  }
  return nullptr;
}

}  // namespace orv
