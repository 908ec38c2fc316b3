/*
 * Stirs a standing picture by changing only the transform it is drawn with. Attaching fixes a
 * phase from the world position, and each draw turns the clock and that phase into one angle that
 * drives drift, lean and breath alike.
 */
#include "world/scene/living_sprite.h"

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "world/scene/layout_entry.h"

namespace orv {

Stir Stir::Read(const LayoutEntry& layout) {
  Stir stir{.period = layout["period"].Number()};
  if (stir.period <= 0) layout["period"].Fail("expected a time above 0");
  if (layout.Has("sway")) stir.sway = layout["sway"].Number();
  if (layout.Has("breath")) stir.breath = layout["breath"].Number();
  if (layout.Has("wander")) stir.wander = layout["wander"].Point();
  return stir;
}

void LivingSprite::OnAttach() {
  constexpr Vec2 kLagPerUnit{-0.55f, 0.9f};
  const Vec2 lag = GetNode().WorldPosition() * kLagPerUnit;
  phase_ = lag.x + lag.y;
}

void LivingSprite::Draw(const DrawContext& context) {
  constexpr float kTurnSharpness = 6;
  if (!sprite) return;
  const Vec2 reach = stir_.wander * kPixelsPerWorldUnit;
  // The box is widened by the full drift, or a picture that has drifted into view would be
  // skipped.
  if (!context.toScreen.Bounds({sprite->box.min - reach, sprite->box.max + reach}).Overlaps(context.clip))
    return;

  const float angle = static_cast<float>(std::fmod(Time().time / stir_.period, 1)) * 2 * kPi + phase_;
  const float wave = std::sin(angle);
  DrawContext stirred = context;
  Affine& pose = stirred.toScreen;
  pose.origin = pose * (reach * Vec2(wave, std::sin(2 * angle)));
  // The lean uses pose.x, so this must come before the turn below, which shrinks and mirrors that
  // axis.
  pose.y = pose.y * (1 + stir_.breath * wave) + pose.x * (stir_.sway * wave);
  // The pictures face left.
  if (reach.x > 0) pose.x *= std::clamp(-std::cos(angle) * kTurnSharpness, -1.0f, 1.0f);
  SpriteRenderer::Draw(stirred);
}

}  // namespace orv
