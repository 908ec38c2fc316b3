/*
 * Measures a press from down to up and, if it was quick and long enough, runs the action for its
 * main direction.
 */
#include "ui/framework/widgets/sliding_control.h"

#include "engine/render/screen.h"

namespace orv {
namespace {

constexpr double kLongestSwipe = 0.5;  // seconds
constexpr float kSwipesPerScreen = 5;

}  // namespace

void SlidingControl::OnPointerDown(const PointerEvent& event) {
  downPos = event.pixel;
  downTime_ = Time().time;
}

void SlidingControl::OnPointerUp(const PointerEvent& event) {
  if (event.cancelled || !Live() || Time().time - downTime_ >= kLongestSwipe) return;
  if (const Action action = ActionFor(event.pixel - downPos)) action();
}

Action SlidingControl::ActionFor(Vec2 travel) const {
  // A screen of 1000 by 2000 needs more than 200 across or 400 up or down.
  const Vec2 needed = TheScreen().size / kSwipesPerScreen;
  const float dx = std::abs(travel.x), dy = std::abs(travel.y);
  if (isHorizontal && dy < dx && dx > needed.x) return travel.x > 0 ? slideRightAct : slideLeftAct;
  // An exact diagonal counts as vertical. An upward swipe has a positive y.
  if (isVertical && dy >= dx && dy > needed.y) return travel.y > 0 ? slideUpAct : slideDownAct;
  return nullptr;
}

}  // namespace orv
