/*
 * Turns elapsed time into the angle of a spinning disc: Start sets the target, and repeated Step
 * calls speed it up, hold it at full speed and brake it to within a degree of the target.
 */
#include "ui/activity/wheel/wheel_spin.h"

#include <cmath>

#include "engine/base/math.h"

namespace orv {
namespace {

constexpr float kBrakingWindow = 10;
constexpr float kAtRest = 1;

float WithinTurn(float degrees) {
  return degrees - 360 * std::floor(degrees / 360);
}

}  // namespace

void WheelSpin::Start(float restAngle) {
  curState = RollState::SpeedUp;
  allTime = 0;
  endAngle = restAngle;
  // Braking begins half a turn before the target: for -120 that is 60. For -360 it is 180, and as
  // endAngle isn't wrapped, the disc then brakes over 540 degrees.
  finalEndA = WithinTurn(endAngle + 180);
}

void WheelSpin::Step(float dt) {
  if (curState == RollState::SpeedUp) {
    allTime += dt;
    const float factor = Clamp01(allTime / accelerateTime);
    tempAngle = WithinTurn(tempAngle - factor * MaxSpeed * dt);
    if (allTime >= speedUpTime) curState = RollState::Stable;
  }
  if (curState == RollState::Stable) {
    // A slow frame can step right over the window.
    const bool passes = WithinTurn(tempAngle - finalEndA) <= MaxSpeed * dt;
    tempAngle = WithinTurn(tempAngle - MaxSpeed * dt);
    if (passes || std::abs(tempAngle - finalEndA) <= kBrakingWindow) curState = RollState::SpeedDown;
  }
  if (curState == RollState::SpeedDown) {
    tempAngle = Lerp(tempAngle, endAngle, dt * k);
    if (std::abs(tempAngle - endAngle) <= kAtRest) curState = RollState::None;
  }
}

void WheelSpin::Stop() {
  curState = RollState::None;
  tempAngle = endAngle;
}

}  // namespace orv
