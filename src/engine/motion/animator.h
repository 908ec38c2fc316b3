#pragma once

#include <list>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/motion/curve.h"
#include "engine/scene/component.h"

namespace orv {

class Group;

// One state of an animator: keyed tracks and events over a stretch of time. Its targets must live as long as
// the animator, as its node's children do.
class Timeline {
 public:
  Timeline(std::string name, float length) : name_(std::move(name)), length_(length) {}

  Timeline& Track(std::function<void(float)> set, Curve curve);
  Timeline& X(Node& node, Curve curve);
  Timeline& Y(Node& node, Curve curve);
  Timeline& Scale(Node& node, Curve curve);
  Timeline& ScaleX(Node& node, Curve curve);
  Timeline& ScaleY(Node& node, Curve curve);
  Timeline& Rotation(Node& node, Curve curve);
  Timeline& Alpha(Graphic& graphic, Curve curve);
  Timeline& Alpha(Group& group, Curve curve);
  // The node is shown from `from` until `until`, and hidden for the rest of the state.
  Timeline& Shown(Node& node, float from, float until = std::numeric_limits<float>::max());
  // Fires once a run, also when a long frame steps over it.
  Timeline& Event(float time, Action action);

  Timeline& Loop();
  // The state that follows; without one the last pose holds.
  Timeline& Then(std::string state);
  // What starts this state.
  Timeline& OnTrigger(std::string trigger);
  Timeline& OnBool(std::string parameter, bool value);

 private:
  friend class Animator;

  struct Keyed {
    std::function<void(float)> set;
    Curve curve;
  };
  struct Timed {
    float time;
    Action action;
  };

  void Pose(float time) const;

  std::string name_;
  float length_;
  std::vector<Keyed> tracks_;
  std::vector<Timed> events_;
  bool loop_ = false;
  std::string next_, trigger_, parameter_;
  bool parameterValue_ = false;
};

// Plays one timeline at a time. Whenever it becomes live it starts again in its first state, with every bool
// false.
class Animator : public Component {
 public:
  float speed = 1;
  bool unscaled = false;

  Timeline& AddState(std::string name, float length = 0);

  void Play(std::string_view state);
  void SetTrigger(std::string_view trigger);
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  bool InState(std::string_view state) const { return current_ && current_->name_ == state; }

  void OnEnable() override;
  void Update() override;

 private:
  void Enter(const Timeline& state);
  // False when an event left the state or hid the node.
  bool FireEvents();

  std::list<Timeline> states_;
  std::vector<std::string> trueBools_;
  const Timeline* current_ = nullptr;
  float time_ = 0;
  size_t firedEvents_ = 0;
  int entries_ = 0;
  bool finished_ = false;
};

}  // namespace orv
