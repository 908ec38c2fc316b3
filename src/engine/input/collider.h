#pragma once

#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/graphic.h"
#include "engine/scene/roster.h"

namespace orv {

// A polygon in its node's space.
class Outline {
 public:
  Outline(std::vector<Vec2> corners) : points(std::move(corners)) {}
  Outline(const Rect& box);

  std::vector<Vec2> points;

  bool Contains(Vec2 point) const;
  // Whether the way from one point to the other meets it anywhere.
  bool Touches(Vec2 from, Vec2 to) const;
  Rect Bounds() const;
};

// The shape by which a world object takes presses, for the handlers on its node or above. Where several
// overlap, the one drawn in front wins.
class Collider : public Rostered<Collider> {
 public:
  explicit Collider(Outline outline) : shape(std::move(outline)) {}

  Outline shape;
  // Unless set, the depth of the first graphic on or below the node.
  std::optional<SortKey> depth;

  bool Contains(Vec2 world) const;
  SortKey Depth() const;
};

// A region of the world that bodies notice. It takes no presses.
class TriggerArea : public Rostered<TriggerArea> {
 public:
  explicit TriggerArea(Outline outline) : shape(std::move(outline)) {}

  Outline shape;
};

// Reports the trigger areas that its node's origin enters and leaves. The whole way since the last frame is
// tested, so it cannot step over one.
class TriggerBody : public Component {
 public:
  Signal<TriggerArea&> onEnter, onExit;

  // Call after placing the node by hand, or the way there counts as walked.
  void Teleported() { last_.reset(); }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  std::optional<Vec2> last_;
  std::vector<Ref<TriggerArea>> inside_;
};

}  // namespace orv
