/*
 * Scrolls a clipped "Content" child along one axis. Dragging and momentum change offset_, and
 * LateUpdate() springs it back from beyond an end and moves the content to match. SetOffset() is
 * the direct way in: it clamps and stops the momentum, and the wheel, SetProgress() and Reveal()
 * all go through it.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/scene.h"
#include "engine/widgets/group.h"

namespace orv {
namespace {

constexpr float kFriction = 3;       // a second, on the momentum
constexpr float kSpring = 14;        // a second, on the way back from beyond an end
constexpr float kResistance = 0.4f;  // of the finger's way, beyond an end
constexpr float kRestSpeed = 8;
constexpr float kWheelStep = 140;

}  // namespace

void ScrollView::OnAttach() {
  GetNode().Add<Clip>();
  content_ = &GetNode().AddChild("Content");
  if (axis_ == 0) {
    content_->Pin(anchor::Left).StretchY();
  } else {
    content_->Pin(anchor::Top).StretchX();
  }
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

float ScrollView::Range() const {
  return std::max(0.0f, (content_->Size() - GetNode().Size())[axis_]);
}

void ScrollView::SetOffset(float offset) {
  // The caller has often just filled the list.
  RebuildLayout(GetNode());
  offset_ = std::clamp(offset, 0.0f, Range());
  velocity_ = 0;
  Place();
}

float ScrollView::Progress() const {
  return Range() > 0 ? Clamp01(offset_ / Range()) : 0;
}

void ScrollView::SetProgress(float progress) {
  // Needed although SetOffset() rebuilds too, as Range() is read before that call.
  RebuildLayout(GetNode());
  SetOffset(progress * Range());
}

void ScrollView::Reveal(const Node& node) {
  RebuildLayout(GetNode());
  const Rect view = GetNode().LocalRect();
  const Rect target = (GetNode().ToWorld().Inverse() * node.ToWorld()).Bounds(node.LocalRect());
  // At most one term is nonzero for a node that fits in the view. In a vertical view from -100 to
  // 100, a node reaching down to -150 gives 50, one reaching up to 130 gives -30.
  const float shift =
      std::max(0.0f, (view.min - target.min)[axis_]) + std::min(0.0f, (view.max - target.max)[axis_]);
  SetOffset(offset_ + shift * Forward());
}

float ScrollView::Overshoot() const {
  return offset_ - std::clamp(offset_, 0.0f, Range());
}

void ScrollView::Place() {
  content_->position[axis_] = offset_ * Forward();
}

void ScrollView::LateUpdate() {
  if (!dragging_) {
    const float seconds = Time().unscaledDelta;
    offset_ += velocity_ * seconds;
    const float beyond = Overshoot();
    // The exponentials make the decay independent of the frame rate. Beyond an end the momentum
    // dies at 28 a second instead of 3, so that the spring wins.
    velocity_ *= std::exp(-(beyond == 0 ? kFriction : 2 * kSpring) * seconds);
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    // The last half unit is closed at once, since the exponential alone would only creep towards
    // the end.
    offset_ -= std::abs(beyond) < 0.5f ? beyond : beyond * (1 - std::exp(-kSpring * seconds));
  }
  Place();
}

bool ScrollView::WantsDrag(Vec2 travel) const {
  // Leans towards accepting: 5 along the axis is enough for 10 across it.
  return Range() > 0 && 2 * std::abs(travel[axis_]) >= std::abs(travel[1 - axis_]);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  dragging_ = true;
  const float way = GetNode().ToWorld().Inverse().Turn(event.delta)[axis_] * Forward();
  offset_ += Overshoot() == 0 ? way : way * kResistance;
  // Smoothed, as a finger's last frame alone says little about its speed.
  if (Time().unscaledDelta > 0) velocity_ = Mix(velocity_, way / Time().unscaledDelta, 0.5f);
}

bool ScrollView::OnScroll(float notches) {
  if (Range() <= 0) return false;
  SetOffset(offset_ - notches * kWheelStep);
  return true;
}

}  // namespace orv
