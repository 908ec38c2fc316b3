/*
 * Simulates and draws short-lived sprites around a node. Play opens a cycle; while it lasts,
 * Update moves and ages the living particles, drops the expired ones and then spawns new ones.
 * Draw derives size and opacity from the share of life that has passed, so neither is stored.
 * Positions are relative to the node, which is why particles that should stay behind are shifted
 * against its movement.
 */
#include "engine/motion/particles.h"

#include "engine/base/dice.h"
#include "engine/motion/ease.h"
#include "engine/render/paint.h"
#include "engine/render/sprite.h"
#include "engine/scene/canvas.h"

namespace orv {
namespace {

float Roll(Spread spread) {
  return CosmeticRandom().Range(spread.low, spread.high);
}

template <class T>
T AnyOf(const std::vector<T>& choices) {
  // An empty list gives T{}; for sprites that is a null pointer, which Draw skips.
  return choices.empty() ? T{} : choices[CosmeticRandom().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

// Particles already in the air stay, and the burst waits for the next Update.
void Particles::Play() {
  cycleTime_ = owed_ = 0;
  emitting_ = burstDue_ = true;
}

void Particles::OnEnable() {
  if (style.playOnEnable) Play();
}

void Particles::OnDisable() {
  particles_.clear();
  emitting_ = false;
}

void Particles::Update() {
  const float seconds = Time().delta;
  // Runs even without particles, to keep the last position current; otherwise the next ones would
  // be shifted by old movement.
  if (style.leaveBehind) UndoNodeMovement();
  // An exponential makes the slowing independent of the frame rate: two steps of half the length
  // multiply to the same factor as one.
  const float slowing = std::exp(-style.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity + style.gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting_) Emit(seconds);
}

void Particles::Emit(float seconds) {
  if (std::exchange(burstDue_, false)) Spawn(style.burst);
  // The fraction is carried over: at 10 a second and 0.016 s a frame, 0.16 is added each time, so
  // the seventh frame spawns one and keeps 0.12.
  owed_ += style.rate * seconds;
  Spawn(TruncToInt(owed_));
  owed_ -= std::floor(owed_);
  cycleTime_ += seconds;
  if (cycleTime_ < style.duration) return;
  cycleTime_ = 0;
  emitting_ = style.loop;
  // A looping style without a duration ends its cycle every frame, and must not burst every time.
  burstDue_ = style.duration > 0;
}

void Particles::Spawn(int count) {
  for (int i = 0; i < count; ++i) {
    particles_.push_back({.sprite = AnyOf(style.sprites),
                          .color = AnyOf(style.colors),
                          .position = style.area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})},
                          .velocity = Direction(Roll(style.direction)) * Roll(style.speed),
                          .scale = Roll(style.scale),
                          .rotation = Roll(style.rotation),
                          .spin = Roll(style.spin),
                          .lifetime = Roll(style.lifetime)});
  }
}

void Particles::UndoNodeMovement() {
  const Affine toWorld = GetNode().ToWorld();
  // Only the shift of the node's origin is undone; when the node turns, its particles turn with
  // it.
  const Vec2 back = toWorld.Inverse().Turn(lastWorldPosition_ - toWorld.origin) * PixelsPerUnitAt(GetNode());
  for (Particle& particle : particles_) particle.position += back;
  lastWorldPosition_ = toWorld.origin;
}

void Particles::Draw(const DrawContext& context) {
  for (const Particle& particle : particles_) {
    if (!particle.sprite) continue;
    const float life = particle.age / particle.lifetime;
    // With growIn at 0.1, a particle at 0.05 of its life has 0.75 of its size, and all of it from
    // 0.1 on.
    const float grown = style.growIn > 0 ? Eased(Ease::OutQuad, life / style.growIn) : 1;
    Vec2 scale(particle.scale * grown * Mix(1.0f, style.endScale, life));
    // The lifetime doubles as a phase, so that they do not all turn in step.
    if (style.flutter > 0)
      scale.y *= std::cos(2 * kPi * (style.flutter * particle.age + 50 * particle.lifetime));
    Color tint = particle.color * color * context.tint;
    // With fadeOut at 0.3, opacity is full until 0.7 of the life and half at 0.85.
    if (style.fadeOut > 0) tint.a *= Clamp01((1 - life) / style.fadeOut);
    PaintSprite(*context.list, *particle.sprite,
                context.toScreen * Affine::Of(particle.position, particle.rotation, scale),
                particle.sprite->box, {.color = tint, .additive = style.additive});
  }
}

}  // namespace orv
