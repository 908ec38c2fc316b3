#pragma once

#include "engine/input/pointer_handler.h"

namespace orv {

class Image;
struct Sprite;

// Makes its node a button. It gives under the finger and goes grey when it is not interactable; both are only
// drawn, so they never fight a tween of the node.
class Button : public PointerHandler {
 public:
  explicit Button(Action action = nullptr);

  Signal<> onClick;
  bool interactable = true;
  bool greysOut = true;
  float pressedScale = 0.93f;

  // Pictures for the face in its other states; null keeps the normal one.
  struct Faces {
    const Sprite* normal = nullptr;
    const Sprite* pressed = nullptr;
    const Sprite* disabled = nullptr;
  };
  Image* face = nullptr;
  Faces faces;

  bool Pressed() const { return pressed_; }
  // Interactable itself, and in no group that is not.
  bool Usable() const;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnClick(const PointerEvent&) override;
  void OnDisable() override;
  void LateUpdate() override;
  void Inherit(DrawContext& context) const override;

 private:
  bool pressed_ = false;
  float give_ = 0;
};

}  // namespace orv
