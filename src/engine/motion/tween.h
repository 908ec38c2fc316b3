#pragma once

// Tweens change a value over time: `tween::Scale(node, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(...)`.
// One reads its start value at its first step, goes on while its node is hidden, and ends with its owner.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/motion/ease.h"

namespace orv {

class Graphic;
class Group;
class Image;
class Node;
struct TweenState;

enum class TweenProperty { Other, Position, Scale, Rotation, Size, Color, Fill };
enum class LoopType { Restart, Yoyo };

// A handle to a tween. It may be empty, or outlive the tween: then every call does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // Out-quad unless set.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Runs in real time, whatever the game's speed.
  Tween& Unscaled();
  Tween& OnUpdate(Action action);
  Tween& OnComplete(Action action);

  bool Active() const;
  void Pause();
  void Resume();
  // With `complete` it first jumps to its end and runs its completion.
  void Kill(bool complete = false);

 protected:
  friend class Sequence;
  std::weak_ptr<TweenState> state_;
};

// Tweens one after another or side by side, run, paused and killed as one. Set each up before adding it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Object& owner, TweenProperty property = TweenProperty::Other);

  Sequence& Append(const Tween& tween);
  // Starts together with the one appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action action);
};

namespace tween {

// The general form: `begin` runs at the first step, `apply` gets the eased fraction at every step.
Tween Drive(const Object& owner, TweenProperty property, float duration, Action begin,
            std::function<void(float)> apply);

// From whatever `get` gives at the first step.
template <class T, class Get, class Set>
Tween To(const Object& owner, Get get, Set set, T to, float duration,
         TweenProperty property = TweenProperty::Other) {
  auto from = std::make_shared<T>(to);
  return Drive(
      owner, property, duration, [=] { *from = get(); },
      [=](float t) { set(t == 1 ? to : Mix(*from, to, t)); });
}

// A member of the owner.
template <class T>
Tween Field(const Object& owner, T& field, T to, float duration,
            TweenProperty property = TweenProperty::Other) {
  return To(
      owner, [&field] { return field; }, [&field](T value) { field = value; }, to, duration, property);
}

Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> set);
// Counts in whole numbers, exactly also beyond what a float holds.
Tween Number(const Object& owner, std::function<int()> get, std::function<void(int)> set, int to,
             float duration);
// Runs the action later, unless the owner is gone by then.
Tween After(const Object& owner, float seconds, Action action);

// `Move` works on the node's `position`, which is measured from its anchor.
Tween Move(Node& node, Vec2 to, float duration);
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween MoveLocal(Node& node, Vec2 to, float duration);
Tween MoveWorld(Node& node, Vec2 to, float duration);
// To a world position, in `jumps` arcs of that height.
Tween Jump(Node& node, Vec2 to, float height, int jumps, float duration);
Tween Scale(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween Rotate(Node& node, float degrees, float duration);
Tween Size(Node& node, Vec2 to, float duration);

// Swing about the start value and die away, `vibrato` times a second; `elasticity` scales the back swings.
Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float punch, float duration, int vibrato = 10, float elasticity = 1);

Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(Group& group, float alpha, float duration);
Tween Tint(Graphic& graphic, Color to, float duration);
Tween FillAmount(Image& image, float to, float duration);

// A node owns its moves, scales, turns and sizes; a component its fades, tints and fills.
void Kill(const Object& owner, bool complete = false);
void Kill(const Object& owner, TweenProperty property, bool complete = false);
bool IsTweening(const Object& owner, TweenProperty property);

}  // namespace tween

// Steps every running tween.
class TweenRunner {
 public:
  void Step();

  std::vector<std::shared_ptr<TweenState>> running;
};

}  // namespace orv
