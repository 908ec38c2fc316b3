/*
 * Gives things in the park their position, layer, name label and tap handling; an object without a
 * label ignores ShowName.
 */
#include "world/park_object.h"

#include "core/helpers/scene_helpers.h"
#include "world/camera_move.h"
#include "world/scene/name_label.h"
#include "world/world_manager.h"

namespace orv {

Vec2 ParkObject::Position() const {
  return GetNode().WorldPosition();
}

void ParkObject::SetLayer(LayerIndex layer) {
  GetNode().SetLayerOfTree(static_cast<int>(layer));
}

void ParkObject::ShowName(bool isShow) {
  if (nameFrame) nameFrame->Fade(isShow);
}

void ParkObject::OnClick(const PointerEvent& event) {
  // A pan or pinch can end over an object, and isCamMoving is still set at that release, so it
  // does not count as a tap.
  if (!event.moved && !ParkCamera().isCamMoving && !FunctionScript::IsCursorOnUI()) OnTap();
}

}  // namespace orv
