/*
 * Builds the ready-made tweens out of Drive, mostly through To and Field. Their callbacks hold
 * plain references to the node or component they change, so that same object must be the tween's
 * owner: the tween ends with it, before a reference can dangle. The property given to each one
 * decides which Kill and IsTweening calls find it.
 */
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"

namespace orv::tween {
namespace {

// Starts and ends at 0, first swings to about 1, and dies away evenly.
float Swing(float t, int swings, float elasticity) {
  if (t >= 1) return 0;
  const auto count = static_cast<float>(swings);
  // The divisor is what the fading factor comes to at the first peak, so that peak is 1. With 4
  // swings it lies at t = 0.125, where 0.875 / 0.875 = 1; the next, at 0.375, is -0.625 / 0.875,
  // about -0.71 before elasticity.
  const float wave = std::sin(t * count * kPi) * (1 - t) / (1 - 0.5f / count);
  return wave > 0 ? wave : wave * elasticity;
}

template <class T>
Tween Punch(Node& node, TweenProperty property, T& field, T punch, float duration, int vibrato,
            float elasticity) {
  // Shared, because `begin` writes it and `apply` reads it, each from its own copy of the pointer.
  auto rest = std::make_shared<T>(field);
  // A swing is half a wave: 10 a second over 0.75 s gives 7. At least two make it swing back once,
  // and keep the divisor in Swing above zero.
  const int swings = std::max(2, TruncToInt(static_cast<float>(vibrato) * duration));
  return Drive(
             node, property, duration, [=, &field] { *rest = field; },
             [=, &field](float t) { field = *rest + punch * Swing(t, swings, elasticity); })
      .SetEase(Ease::Linear);
}

}  // namespace

Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> set) {
  return To(
      owner, [from] { return from; }, std::move(set), to, duration);
}

Tween Number(const Object& owner, std::function<int()> get, std::function<void(int)> set, int to,
             float duration) {
  // A double holds every int, while a float would turn 16777217 into 16777216.
  return To<double>(
      owner, std::move(get), [set = std::move(set)](double value) { set(RoundToInt(value)); }, to, duration);
}

Tween After(const Object& owner, float seconds, Action action) {
  // The wait is the duration, not a delay, and there is nothing to apply; zero seconds completes
  // at the first step.
  return Drive(owner, TweenProperty::Other, seconds, nullptr, nullptr).OnComplete(std::move(action));
}

Tween Move(Node& node, Vec2 to, float duration) {
  return Field(node, node.position, to, duration, TweenProperty::Position);
}

Tween MoveX(Node& node, float to, float duration) {
  // Writes one coordinate only, so it can run beside MoveY; killing Position tweens stops both.
  return Field(node, node.position.x, to, duration, TweenProperty::Position);
}

Tween MoveY(Node& node, float to, float duration) {
  return Field(node, node.position.y, to, duration, TweenProperty::Position);
}

Tween MoveLocal(Node& node, Vec2 to, float duration) {
  return To(
      node, [&node] { return node.LocalPosition(); }, [&node](Vec2 p) { node.SetLocalPosition(p); }, to,
      duration, TweenProperty::Position);
}

Tween MoveWorld(Node& node, Vec2 to, float duration) {
  return To(
      node, [&node] { return node.WorldPosition(); }, [&node](Vec2 p) { node.SetWorldPosition(p); }, to,
      duration, TweenProperty::Position);
}

Tween Jump(Node& node, Vec2 to, float height, int jumps, float duration) {
  // Filled in at the first step; `to` only gives it a value until then.
  auto from = std::make_shared<Vec2>(to);
  const auto hop = [=, &node](float t) {
    const float phase = t >= 1 ? 0 : std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.0f);
    // The parabola is 0 at both ends of a hop and `height` in its middle: with 2 jumps, t = 0.25
    // gives phase 0.5 and 4 * 0.25 = 1 times the height, and t = 0.5 lands.
    node.SetWorldPosition(Mix(*from, to, t) + Vec2(0, 4 * height * phase * (1 - phase)));
  };
  return Drive(
             node, TweenProperty::Position, duration, [=, &node] { *from = node.WorldPosition(); }, hop)
      .SetEase(Ease::Linear);
}

Tween Scale(Node& node, Vec2 to, float duration) {
  return Field(node, node.scale, to, duration, TweenProperty::Scale);
}

Tween Scale(Node& node, float to, float duration) {
  return Scale(node, Vec2(to), duration);
}

Tween Rotate(Node& node, float degrees, float duration) {
  // Blends the plain number, not the shortest way round: from 350 to 10 it turns back through 340
  // degrees.
  return Field(node, node.rotation, degrees, duration, TweenProperty::Rotation);
}

Tween Size(Node& node, Vec2 to, float duration) {
  return Field(node, node.size, to, duration, TweenProperty::Size);
}

Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Punch(node, TweenProperty::Scale, node.scale, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Punch(node, TweenProperty::Position, node.position, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Node& node, float punch, float duration, int vibrato, float elasticity) {
  return Punch(node, TweenProperty::Rotation, node.rotation, punch, duration, vibrato, elasticity);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
  return Field(graphic, graphic.color.a, alpha, duration, TweenProperty::Color);
}

Tween Fade(Group& group, float alpha, float duration) {
  return Field(group, group.alpha, alpha, duration, TweenProperty::Color);
}

Tween Tint(Graphic& graphic, Color to, float duration) {
  // Writes alpha as well, so with a Fade running on the same graphic, whichever was started later
  // has the last word in each step.
  return Field(graphic, graphic.color, to, duration, TweenProperty::Color);
}

Tween FillAmount(Image& image, float to, float duration) {
  return Field(image, image.fillAmount, to, duration, TweenProperty::Fill);
}

}  // namespace orv::tween
