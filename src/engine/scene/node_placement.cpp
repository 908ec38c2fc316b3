/*
 * Sets a node's anchors, pivot, size and position in chainable calls, and works out its world
 * transform afresh through the parents at each call, so nothing is cached that a change could
 * leave stale.
 */
#include "engine/scene/node.h"

namespace orv {

Node& Node::At(Vec2 newPosition) {
  position = newPosition;
  return *this;
}

Node& Node::Sized(Vec2 newSize) {
  size = newSize;
  return *this;
}

Node& Node::Scaled(float factor) {
  scale = Vec2(factor);
  return *this;
}

Node& Node::Rotated(float degrees) {
  rotation = degrees;
  return *this;
}

Node& Node::Pin(Vec2 point, Vec2 offset) {
  pivot = point;
  return AnchorTo(point, offset);
}

Node& Node::AnchorTo(Vec2 point, Vec2 offset) {
  anchorMin = anchorMax = point;
  return At(offset);
}

Node& Node::Stretch(const Insets& margin) {
  return StretchX(margin.left, margin.right).StretchY(margin.top, margin.bottom);
}

Node& Node::StretchX(float left, float right) {
  anchorMin.x = 0;
  anchorMax.x = 1;
  size.x = -left - right;
  // With margins 10 and 30 in a parent 100 wide, the size is -40, so the width is 60; a central
  // pivot gives position -10, which puts the edges at 10 and 70.
  position.x = Mix(left, -right, pivot.x);
  return *this;
}

Node& Node::StretchY(float top, float bottom) {
  anchorMin.y = 0;
  anchorMax.y = 1;
  size.y = -top - bottom;
  position.y = Mix(bottom, -top, pivot.y);
  return *this;
}

Node& Node::Hidden() {
  SetActive(false);
  return *this;
}

Affine Node::ToWorld() const {
  const Affine local = ToParent(ParentRect());
  return parent_ ? parent_->ToWorld() * local : local;
}

void Node::SetWorldPosition(Vec2 world) {
  SetLocalPosition(parent_ ? parent_->ToWorld().Inverse() * world : world);
}

}  // namespace orv
