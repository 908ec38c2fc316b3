/*
 * Builds timelines from setter and curve pairs, and plays one of them at a time on a node. Play, a
 * trigger, a changed bool and the end of a state all lead to Enter, which resets the clock and
 * shows the first pose. Update then moves the clock, poses the targets and fires the events that
 * have come due. An event's action may itself change the state, so the entry counter is compared
 * after each action and the rest of the old state's work is dropped.
 */
#include "engine/motion/animator.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/graphic.h"
#include "engine/scene/node.h"
#include "engine/widgets/group.h"

namespace orv {
namespace {

std::function<void(float)> Setter(float& field) {
  return [&field](float value) { field = value; };
}

}  // namespace

Timeline& Timeline::Track(std::function<void(float)> set, Curve curve) {
  tracks_.push_back({std::move(set), std::move(curve)});
  return *this;
}

Timeline& Timeline::X(Node& node, Curve curve) {
  return Track(Setter(node.position.x), std::move(curve));
}

Timeline& Timeline::Y(Node& node, Curve curve) {
  return Track(Setter(node.position.y), std::move(curve));
}

Timeline& Timeline::Scale(Node& node, Curve curve) {
  return Track([&node](float value) { node.Scaled(value); }, std::move(curve));
}

Timeline& Timeline::ScaleX(Node& node, Curve curve) {
  return Track(Setter(node.scale.x), std::move(curve));
}

Timeline& Timeline::ScaleY(Node& node, Curve curve) {
  return Track(Setter(node.scale.y), std::move(curve));
}

Timeline& Timeline::Rotation(Node& node, Curve curve) {
  return Track(Setter(node.rotation), std::move(curve));
}

Timeline& Timeline::Alpha(Graphic& graphic, Curve curve) {
  return Track(Setter(graphic.color.a), std::move(curve));
}

Timeline& Timeline::Alpha(Group& group, Curve curve) {
  return Track(Setter(group.alpha), std::move(curve));
}

// Sample takes the later of two keys at one time, so the start is included and the end is not:
// from 0.5 until 2 the node is hidden at 0.4, shown at 0.5 and hidden again at 2.
Timeline& Timeline::Shown(Node& node, float from, float until) {
  // Two keys at one time make a step.
  return Track([&node](float value) { node.SetActive(value > 0); },
               {{from, 0}, {from, 1}, {until, 1}, {until, 0}});
}

Timeline& Timeline::Event(float time, Action action) {
  // Inserting before the first later event keeps the list sorted, as FireEvents needs, and leaves
  // events of equal time in the order they were added.
  const auto later =
      std::find_if(events_.begin(), events_.end(), [time](const Timed& e) { return e.time > time; });
  // An event past the end is moved to the end, or the state would finish before reaching it: at
  // length 1, an event at 3 fires at 1.
  events_.insert(later, {std::min(time, length_), std::move(action)});
  return *this;
}

Timeline& Timeline::Loop() {
  loop_ = true;
  return *this;
}

Timeline& Timeline::Then(std::string state) {
  next_ = std::move(state);
  return *this;
}

Timeline& Timeline::OnTrigger(std::string trigger) {
  trigger_ = std::move(trigger);
  return *this;
}

Timeline& Timeline::OnBool(std::string parameter, bool value) {
  parameter_ = std::move(parameter);
  parameterValue_ = value;
  return *this;
}

void Timeline::Pose(float time) const {
  for (const Keyed& track : tracks_) track.set(Sample(track.curve, time));
}

Timeline& Animator::AddState(std::string name, float length) {
  // A std::list never moves its elements, so the returned reference and current_ stay valid while
  // more states are added.
  return states_.emplace_back(std::move(name), length);
}

void Animator::Play(std::string_view state) {
  for (const Timeline& timeline : states_) {
    if (timeline.name_ == state) return Enter(timeline);
  }
  LogError(Format("{} has no animation state \"{}\"", GetNode().Path(), state));
}

void Animator::SetTrigger(std::string_view trigger) {
  for (const Timeline& timeline : states_) {
    if (timeline.trigger_ == trigger) return Enter(timeline);
  }
}

void Animator::SetBool(std::string_view parameter, bool value) {
  // Setting a bool to the value it already has must not restart the state, so callers may repeat
  // it every frame.
  if (GetBool(parameter) == value) return;
  if (value) {
    trueBools_.emplace_back(parameter);
  } else {
    std::erase(trueBools_, parameter);
  }
  for (const Timeline& timeline : states_) {
    if (timeline.parameter_ == parameter && timeline.parameterValue_ == value) return Enter(timeline);
  }
}

bool Animator::GetBool(std::string_view parameter) const {
  return std::find(trueBools_.begin(), trueBools_.end(), parameter) != trueBools_.end();
}

void Animator::OnEnable() {
  trueBools_.clear();
  if (!states_.empty()) Enter(states_.front());
}

// Events at time 0 do not fire here but in the next Update. The counter goes up even when a state
// is entered again, which comparing current_ would not reveal.
void Animator::Enter(const Timeline& state) {
  current_ = &state;
  time_ = 0;
  firedEvents_ = 0;
  finished_ = false;
  ++entries_;
  state.Pose(0);
}

void Animator::Update() {
  // States are added after the component first becomes live.
  if (!current_ && !states_.empty()) Enter(states_.front());
  if (!current_ || finished_) return;
  const Timeline& state = *current_;
  time_ += speed * (unscaled ? Time().unscaledDelta : Time().delta);
  // Each pass fires what is left of one run, so long frames skip no events: at length 1 and time
  // 2.5, two runs are completed and 0.5 remains. A length of 0 would never leave this loop, hence
  // the check.
  while (state.loop_ && state.length_ > 0 && time_ >= state.length_) {
    if (!FireEvents()) return;
    time_ -= state.length_;
    firedEvents_ = 0;
  }
  // The pose comes before the events, so that their actions find the targets where this frame puts
  // them.
  state.Pose(std::min(time_, state.length_));
  if (!FireEvents() || time_ < state.length_) return;
  // Set before Play, because Enter clears it again for the next state; afterwards it would freeze
  // that state.
  finished_ = true;
  if (!state.next_.empty()) Play(state.next_);
}

bool Animator::FireEvents() {
  const int entry = entries_;
  const auto& events = current_->events_;
  while (firedEvents_ < events.size() && events[firedEvents_].time <= time_) {
    // The count goes up before the action runs. If the action enters a state, Enter's reset to 0
    // then stands and that state's first event is not skipped.
    const Action& action = events[firedEvents_++].action;
    if (action) action();
    if (entries_ != entry || !Live()) return false;
  }
  return true;
}

}  // namespace orv
