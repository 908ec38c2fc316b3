/*
 * Builds particle effects for the interface from two kinds of style: a single sprite that changes
 * size, and a burst of stars. AddInterfaceEffects files the two builders under their names in the
 * manager. It builds nothing itself, so the sprites are looked up only when a builder is called
 * with a parent node.
 */
#include "ui/framework/animation/interface_effects.h"

#include "core/effects/vfx_manager.h"
#include "engine/scene/node.h"
#include "ui/framework/theme/flourishes.h"

namespace orv {
namespace {

ParticleStyle Swell(std::string_view sprite, float scale, float endScale, float seconds) {
  return {.sprites = {RequireSprite(sprite)},
          .colors = {theme::kSunlight},
          .burst = 1,
          .lifetime = seconds,
          .scale = scale,
          .endScale = endScale,
          .growIn = 0.05f,
          .fadeOut = 0.8f};
}

// The speeds spread from a third of `speed` up to all of it: 1800 gives 600 to 1800.
ParticleStyle Stars(int count, float speed) {
  return {.sprites = {RequireSprite("UI/sparkle")},
          .colors = {kWhite, theme::kSunlight},
          .burst = count,
          .lifetime = {0.6f, 1.1f},
          .speed = {speed / 3, speed},
          .drag = 3.5f,
          .scale = {0.7f, 1.6f},
          .endScale = 0.4f};
}

// The particles on the root of an effect decide how long it lasts.
Node& BuildBoom(Node& parent) {
  Node& root = theme::Confetti(parent, "BoomVFX_UI").GetNode();
  root.AddChild("Flash").Add<Particles>(Swell("UI/glow", 4, 2.5f, 0.45f));
  root.AddChild("Ring").Add<Particles>(Swell("UI/ring", 0.8f, 5, 0.5f));
  root.AddChild("Stars").Add<Particles>(Stars(22, 1800));
  return root;
}

Node& BuildUnlockHint(Node& parent) {
  Node& root = parent.AddChild("UnlockHint_UI");
  // The parent may lay out its children, and the hint must not take a place among them.
  root.ignoresLayout = true;
  ParticleStyle ripples = Swell("UI/ring", 0.5f, 2.4f, 0.8f);
  ripples.rate = 2;
  // Ripples keep starting for 1.6 seconds, longer than a star lives (1.1 at most), so the root
  // does not end before its stars.
  ripples.duration = 1.6f;
  root.Add<Particles>(std::move(ripples));
  root.AddChild("Stars").Add<Particles>(Stars(14, 620));
  return root;
}

}  // namespace

void AddInterfaceEffects(VFXManager& effects) {
  effects.vfxPrefabs_UI[VFXName::BoomVFX_UI] = BuildBoom;
  effects.vfxPrefabs_UI[VFXName::UnlockHint_UI] = BuildUnlockHint;
}

}  // namespace orv
