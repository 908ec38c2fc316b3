#pragma once

namespace orv {

class OhManBase;

// What a visitor is seen doing. Kan is looking around; the last three are the plays at the rides.
enum class OhManAnimationStat { Null, Idle, Run, Jump, Kan, Walk, HHT, BBC, YYY };

// One thing a visitor can be seen doing. A state keeps nothing of its own, so every visitor shares one of
// each.
class OhManState {
 public:
  virtual void Entry(OhManBase& ohMan) const = 0;
  virtual void Exit(OhManBase& ohMan) const = 0;

 protected:
  ~OhManState() = default;
};

class OhManIdleState final : public OhManState {
 public:
  void Entry(OhManBase& ohMan) const override;
  void Exit(OhManBase&) const override {}
};

class OhManRunState final : public OhManState {
 public:
  void Entry(OhManBase& ohMan) const override;
  void Exit(OhManBase&) const override {}
};

class OhManWalkState final : public OhManState {
 public:
  void Entry(OhManBase& ohMan) const override;
  void Exit(OhManBase&) const override {}
};

// The jump and the look around pause the route, and the end of their clip sends the visitor on.
class OhManJumpState final : public OhManState {
 public:
  void Entry(OhManBase& ohMan) const override;
  void Exit(OhManBase& ohMan) const override;
};

class OhManKanState final : public OhManState {
 public:
  void Entry(OhManBase& ohMan) const override;
  void Exit(OhManBase& ohMan) const override;
};

// A play at a ride; the end of its clip tells the ride.
class OhManHHTState final : public OhManState {
 public:
  void Entry(OhManBase& ohMan) const override;
  void Exit(OhManBase& ohMan) const override;
};

class OhManBBCState final : public OhManState {
 public:
  void Entry(OhManBase& ohMan) const override;
  void Exit(OhManBase& ohMan) const override;
};

class OhManYYYState final : public OhManState {
 public:
  void Entry(OhManBase& ohMan) const override;
  void Exit(OhManBase& ohMan) const override;
};

}  // namespace orv
