#pragma once

#include "engine/input/pointer_handler.h"

namespace orv {

class LayoutEntry;
class NameLabel;

// Which camera draws an object: the tutorial lifts one above its mask by putting it on UI.
enum class LayerIndex { Default = 0, UI = 8 };

// Something in the park that answers a tap. A press that ends on the interface, or that dragged the camera,
// is no tap.
class ParkObject : public PointerHandler {
 public:
  NameLabel* nameFrame = nullptr;  // not every object has one

  Vec2 Position() const;
  void SetLayer(LayerIndex layer);
  // Fades the name label in or out.
  void ShowName(bool isShow);

  void OnClick(const PointerEvent&) override;

 protected:
  virtual void OnTap() = 0;
};

}  // namespace orv
