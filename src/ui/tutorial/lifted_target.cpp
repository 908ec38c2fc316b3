/*
 * Moves a node under this component's own node and later returns it. Lift notes the parent and
 * sibling index and takes the parent's place before it moves the node; PutBack reverses the move,
 * then switches the frozen layouts on again.
 */
#include "ui/tutorial/lifted_target.h"

#include "engine/scene/node.h"

namespace orv {

void LiftedTarget::Freeze(Component& layout) {
  // A layout that was already off is not noted, so PutBack will not switch it on.
  if (!layout.Enabled()) return;
  layout.SetEnabled(false);
  frozen_.emplace_back(layout);
}

void LiftedTarget::Lift(Node& target) {
  target_ = target;
  tmpTranParent = target.Parent();
  tmpSiblingOrder = target.SiblingIndex();
  Layout();
  target.SetParent(GetNode(), false);
}

void LiftedTarget::PutBack() {
  if (target_ && tmpTranParent) {
    target_->SetParent(*tmpTranParent, false);
    target_->SetSiblingIndex(tmpSiblingOrder);
  } else if (target_) {
    // The old parent is gone, so the node has nowhere to return to.
    target_->Destroy();
  }
  target_ = tmpTranParent = nullptr;
  for (const Ref<Component>& layout : std::exchange(frozen_, {})) {
    if (layout) layout->SetEnabled(true);
  }
}

void LiftedTarget::Layout() {
  if (!tmpTranParent) return;
  const Affine place = tmpTranParent->ToWorld();
  Node& standIn = GetNode();
  standIn.pivot = tmpTranParent->pivot;
  standIn.size = tmpTranParent->Size();
  standIn.scale = {Length(place.x), Length(place.y)};
  standIn.SetWorldPosition(place.origin);
}

}  // namespace orv
