/*
 * Tracks a press and turns it into a click, a shrink and a change of picture. The pointer events
 * set `pressed_`, LateUpdate eases `give_` towards it, and Inherit applies the result to the
 * drawing alone.
 */
#include "engine/widgets/button.h"

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"

namespace orv {

Button::Button(Action action) {
  if (action) onClick.Add(std::move(action));
}

bool Button::Usable() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const auto* group = node->Get<Group>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return interactable && Live();
}

void Button::OnPointerDown(const PointerEvent&) {
  pressed_ = Usable();
}

void Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
}

void Button::OnClick(const PointerEvent&) {
  // Asked again here, as the button or a group above may have been switched off since the press.
  if (Usable()) onClick();
}

void Button::OnDisable() {
  pressed_ = false;
  give_ = 0;
}

void Button::LateUpdate() {
  constexpr float kGiveSeconds = 0.07f;
  give_ = Clamp01(give_ + (pressed_ ? 1.0f : -1.0f) * Time().unscaledDelta / kGiveSeconds);
  if (!face || !faces.normal) return;
  const Sprite* special = !interactable && greysOut ? faces.disabled : pressed_ ? faces.pressed : nullptr;
  // Written on each update, so a new picture must go into `faces.normal`, not into the face.
  face->sprite = special ? special : faces.normal;
}

void Button::Inherit(DrawContext& context) const {
  context.grey |= !interactable && greysOut;
  if (give_ <= 0) return;
  const float scale = Mix(1.0f, pressedScale, give_);
  // The shift keeps the centre in place: at a scale of 0.93, a centre at 100 maps to 7 + 93.
  context.toScreen = context.toScreen * Affine::Of(context.rect.Center() * (1 - scale), 0, Vec2(scale));
}

}  // namespace orv
