#pragma once

namespace orv {

// The motion of the wheel's disc: it gathers speed clockwise, then eases out over its last half turn or more.
class WheelSpin {
 public:
  enum class RollState { None, SpeedUp, SpeedDown, Stable, End };

  // Degrees anticlockwise; `restAngle` is below 0.
  void Start(float restAngle);
  void Step(float dt);
  // Jumps to the resting angle.
  void Stop();

  bool Running() const { return curState != RollState::None; }
  float Angle() const { return tempAngle; }

 private:
  static constexpr float MaxSpeed = 800;  // degrees a second
  static constexpr float accelerateTime = 1;
  static constexpr float speedUpTime = 3;
  static constexpr float k = 2;  // the rate of slowing

  RollState curState = RollState::None;
  float allTime = 0;
  float endAngle = 0;
  float finalEndA = 0;  // where the slowing begins
  float tempAngle = 0;
};

}  // namespace orv
