#pragma once

#include "engine/input/pointer_handler.h"

namespace orv {

class Image;

// A value shown by how far an image is filled, and by the place of a `handle`, which it anchors in its
// parent. The player can drag it when it is interactable; otherwise it is a progress bar.
class Slider : public PointerHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool interactable = false;
  Image* fill = nullptr;
  Node* handle = nullptr;
  // When the player changes it.
  Signal<float> onChanged;

  float Fraction() const;

  void PrepareLayout() override;
  bool TakesHit(Vec2 local) const override { return interactable && PointerHandler::TakesHit(local); }
  bool WantsPress() const override { return interactable; }
  bool WantsDrag(Vec2) const override { return interactable; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
};

}  // namespace orv
