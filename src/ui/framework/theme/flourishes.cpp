/*
 * Adds endless motion, lights and particles to nodes. Bob, Pulse, Sway and Spin each attach a Loop
 * with a pose function that maps the part of the cycle, 0 to 1, to a transform applied while
 * drawing. Lights and particles are floated at the centre of their parent, and Rays combines such
 * a light with Spin.
 */
#include "ui/framework/theme/flourishes.h"

#include "engine/engine.h"
#include "ui/framework/theme/layout.h"
#include "ui/framework/theme/surfaces.h"

namespace orv::theme {
namespace {

class Loop : public Component {
 public:
  // The pose for each part of the cycle, from 0 to 1.
  using Pose = std::function<Affine(float)>;

  Loop(float period, Pose pose) : period_(period), pose_(std::move(pose)) {}

  // The pose goes only into the drawing transform, so the node's own position and scale stay free
  // for layout and tweens. The phase comes from the unscaled clock and not from a stored start: at
  // 5.5 s a period of 2 gives 0.75. Loops with equal periods therefore move in step.
  void Inherit(DrawContext& context) const override {
    context.toScreen =
        context.toScreen * pose_(static_cast<float>(std::fmod(Time().unscaledTime / period_, 1.0)));
  }

 private:
  float period_;
  Pose pose_;
};

float Wave(float phase) {
  return std::sin(2 * kPi * phase);
}

Image& AddLight(Node& parent, std::string name, std::string_view sprite, float side, Color color) {
  Image& light = Icon(parent, std::move(name), sprite, side);
  light.color = color;
  Float(light.GetNode(), anchor::Center);
  return light;
}

Particles& AddParticles(Node& parent, std::string name, ParticleStyle style) {
  return Float(parent.AddChild(std::move(name)), anchor::Center).Add<Particles>(std::move(style));
}

}  // namespace

// The node swings by the full height both ways: a height of 5 moves it between 5 above and 5 below
// its place.
Component& Bob(Node& node, float height, float period) {
  return node.Add<Loop>(period, [=](float t) { return Affine::Of({0, height * Wave(t)}, 0, Vec2(1)); });
}

Component& Pulse(Node& node, float growth, float period) {
  return node.Add<Loop>(period, [=](float t) {
    // Wave is shifted to run from 0 to 1, so the node grows from its own size to 1 + growth and
    // never gets smaller than it was.
    return Affine::Of({0, 0}, 0, Vec2(1 + growth * (1 + Wave(t)) / 2));
  });
}

Component& Sway(Node& node, float degrees, float period) {
  return node.Add<Loop>(period, [=](float t) { return Affine::Of({0, 0}, degrees * Wave(t), Vec2(1)); });
}

Component& Spin(Node& node, float degreesPerSecond) {
  // The turn takes the sign of the speed, which keeps the period positive: -120 degrees per second
  // gives a turn of -360 in 3 seconds. A whole turn per cycle makes the restart invisible.
  const float turn = std::copysign(360.0f, degreesPerSecond);
  return node.Add<Loop>(turn / degreesPerSecond, [=](float t) {
    return Affine::Of({0, 0}, turn * t, Vec2(1));
  });
}

Image& Rays(Node& parent, std::string name, float side, Color color) {
  Image& rays = AddLight(parent, std::move(name), "UI/rays", side, color);
  Spin(rays.GetNode());
  return rays;
}

Image& Glow(Node& parent, std::string name, float side, Color color) {
  return AddLight(parent, std::move(name), "UI/glow", side, color);
}

Particles& Sparkles(Node& parent, std::string name, Vec2 area) {
  // The rate follows the area within limits: 300 by 400 gives 3, while 1000 by 800 would give 20
  // and is held at 10.
  return AddParticles(parent, std::move(name),
                      {.sprites = {RequireSprite("UI/sparkle")},
                       .colors = {kWhite, kSunlight},
                       .rate = std::clamp(area.x * area.y / 40000, 2.0f, 10.0f),
                       .duration = 1,
                       .loop = true,
                       .area = area,
                       .lifetime = {0.9f, 1.6f},
                       .speed = {4, 20},
                       .scale = {0.5f, 1.3f},
                       .growIn = 0.4f,
                       .fadeOut = 0.5f});
}

Particles& Confetti(Node& parent, std::string name) {
  // One burst without the loop flag that Sparkles sets. Drag slows the pieces while gravity pulls
  // them down, and the ranges for speed, scale and spin keep them from moving alike.
  return AddParticles(parent, std::move(name),
                      {.sprites = {RequireSprite("UI/confetti")},
                       .colors = {ColorOf(Tone::Coral), ColorOf(Tone::Butter), ColorOf(Tone::Sky),
                                  ColorOf(Tone::Mint), ColorOf(Tone::Pink), ColorOf(Tone::Lilac)},
                       .burst = 56,
                       .lifetime = {1.1f, 1.8f},
                       .speed = {600, 1900},
                       .direction = {-10, 190},
                       .gravity = {0, -1300},
                       .drag = 2.8f,
                       .scale = {0.8f, 1.4f},
                       .rotation = {0, 360},
                       .spin = {-300, 300},
                       .flutter = 2});
}

}  // namespace orv::theme
