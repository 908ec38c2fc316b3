#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orv {

// Borrows one node from a window to show it above the mask. Its own node stands in for the parent, taking
// the same place every frame: so the borrowed node is not changed at all, and still moves with its window.
class LiftedTarget : public Component {
 public:
  // Switches off a layout that would close the gap, until the target is put back.
  void Freeze(Component& layout);
  void Lift(Node& target);
  // Does nothing when nothing is lifted or frozen.
  void PutBack();

  void Layout() override;

 private:
  Ref<Node> target_;
  Ref<Node> tmpTranParent;
  int tmpSiblingOrder = 0;
  std::vector<Ref<Component>> frozen_;
};

}  // namespace orv
