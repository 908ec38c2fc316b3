/*
 * Holds the building steps that park objects share: adding child nodes, placing them, and giving
 * them a draw depth or a tap shape. Where a puppet or a clip cannot be used, the layout entry that
 * named it reports the failure.
 */
#include "world/scene/pieces.h"

#include "engine/base/format.h"
#include "engine/motion/tween.h"

namespace orv {

void PutOnOverlay(Graphic& graphic, int order) {
  graphic.sortingLayer = SortingLayer::Overlay;
  graphic.sortingOrder = order;
}

Node& AddPoint(Node& parent, std::string name, const LayoutEntry& point) {
  return parent.AddChild(std::move(name)).At(point.Point());
}

SpriteRenderer& AddPicture(Node& parent, std::string name, const Sprite* sprite, int offset) {
  return SortAt(parent.AddChild(std::move(name)).Add<SpriteRenderer>(sprite), parent, offset);
}

SpriteRenderer& AddPicture(Node& parent, std::string name, const LayoutEntry& piece, int offset) {
  // The depth comes from the parent, so moving the picture afterwards does not change its order.
  SpriteRenderer& picture = AddPicture(parent, std::move(name), piece["sprite"].Picture(), offset);
  picture.GetNode().At(piece["at"].Point());
  return picture;
}

void FitPicture(SpriteRenderer& picture, float size) {
  if (!picture.sprite) return;
  const Vec2 natural = picture.sprite->Size() / kPixelsPerWorldUnit;
  // One factor serves both axes, which keeps the proportions: a picture of 4 by 2 units fitted to
  // 1 is scaled by 0.25.
  picture.GetNode().Scaled(size / std::max(natural.x, natural.y));
}

Puppet& AddFigure(Node& parent, const LayoutEntry& layout, int offset) {
  const LayoutEntry entry = layout["puppet"];
  const std::string name = entry.Text();
  std::shared_ptr<const PuppetRig> rig;
  try {
    rig = PuppetRig::Load(name);
  } catch (const std::exception& error) {
    entry.Fail(error.what());
  }
  return SortAt(parent.AddChild("Figure").Add<Puppet>(rig), parent, offset);
}

std::string ClipOf(const Puppet& puppet, const LayoutEntry& clip) {
  std::string name = clip.Text();
  // A length of 0 or less counts as a missing clip.
  if (puppet.ClipLength(name) <= 0) clip.Fail(Format("the puppet has no clip \"{}\"", name));
  return name;
}

Collider& AddCollider(Node& node, const LayoutEntry& shape) {
  auto& collider = node.Add<Collider>(shape.Shape());
  // The depth is worked out once here, so it suits only a node that stays where it is.
  collider.depth = SortKey{SortingLayer::OnWorldObj, FunctionScript::GetSoringOrder(node)};
  return collider;
}

Collider& AddFrontCollider(Node& node, const LayoutEntry& shape) {
  auto& collider = node.Add<Collider>(shape.Shape());
  collider.depth = SortKey{SortingLayer::Sky};
  return collider;
}

void PopIn(Node& node, float duration) {
  // A scale tween still running would overwrite the 0 set next. Only scale tweens are ended, so a
  // move goes on.
  tween::Kill(node, TweenProperty::Scale);
  node.Scaled(0);
  tween::Scale(node, 1, duration).SetEase(Ease::OutBack);
}

}  // namespace orv
