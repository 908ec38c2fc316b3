/*
 * Tests points and paths against polygons, for presses and for trigger areas. Shapes lie in their
 * node's space, so world points first go through the inverse of ToWorld. TriggerBody compares its
 * node's position with last frame's and keeps in inside_ the areas entered but not yet left.
 */
#include "engine/input/collider.h"

#include "engine/scene/node.h"

namespace orv {
namespace {

// Positive when `point` lies to the left of the line from `a` to `b`.
float Side(Vec2 a, Vec2 b, Vec2 point) {
  return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

// Two segments cross when each has its ends on opposite sides of the other.
bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  return (Side(a, b, c) > 0) != (Side(a, b, d) > 0) && (Side(c, d, a) > 0) != (Side(c, d, b) > 0);
}

}  // namespace

Outline::Outline(const Rect& box)
    : points{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}} {}

bool Outline::Contains(Vec2 point) const {
  bool inside = false;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % points.size()];
    // Counts the edges to the right of the point; an odd count means inside, whichever way the
    // corners wind.
    if ((a.y > point.y) != (b.y > point.y) && (Side(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
  }
  return inside;
}

bool Outline::Touches(Vec2 from, Vec2 to) const {
  for (size_t i = 0; i < points.size(); ++i) {
    if (Cross(from, to, points[i], points[(i + 1) % points.size()])) return true;
  }
  // With no edge crossed, both ends are inside or both outside, so one test settles it.
  return Contains(to);
}

Rect Outline::Bounds() const {
  if (points.empty()) return {};
  Rect bounds{points.front(), points.front()};
  for (const Vec2 point : points) bounds = bounds.Including(point);
  return bounds;
}

bool Collider::Contains(Vec2 world) const {
  return shape.Contains(GetNode().ToWorld().Inverse() * world);
}

SortKey Collider::Depth() const {
  if (depth) return *depth;
  const auto* graphic = GetNode().GetInChildren<Graphic>();
  return graphic ? graphic->Depth() : SortKey{SortingLayer::Ground};
}

void TriggerBody::OnEnable() {
  last_.reset();
  inside_.clear();
}

void TriggerBody::LateUpdate() {
  const Vec2 now = GetNode().WorldPosition();
  // After OnEnable or Teleported the way shrinks to a point, which crosses no edge: only being
  // inside counts as entering.
  const Vec2 before = last_.value_or(now);
  last_ = now;
  // By index, as a listener may switch areas on or off.
  const auto& areas = TriggerArea::All();
  for (size_t i = 0; i < areas.size() && Live(); ++i) {
    TriggerArea& area = *areas[i];
    const Affine toArea = area.GetNode().ToWorld().Inverse();
    const auto isArea = [&area](const Ref<TriggerArea>& ref) { return ref.Get() == &area; };
    if (std::none_of(inside_.begin(), inside_.end(), isArea)) {
      if (!area.shape.Touches(toArea * before, toArea * now)) continue;
      inside_.emplace_back(area);
      onEnter(area);
    }
    // An area crossed within one frame gets onEnter and onExit in the same pass. The erase count
    // matters because inside_ may have been emptied by OnEnable during onEnter.
    if (!area.shape.Contains(toArea * now) && std::erase_if(inside_, isArea) > 0 && Live()) onExit(area);
  }
}

}  // namespace orv
