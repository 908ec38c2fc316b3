#pragma once

#include <vector>

#include "engine/input/pointer_handler.h"

namespace orv {

class Animator;
class LayoutEntry;

// A balloon that drifts across the park. Every tap pays, and the last one allowed bursts it.
class Balloon : public PointerHandler {
 public:
  explicit Balloon(bool normalKind) : isNormal(normalKind) {}
  void Build(const LayoutEntry& layout);

  const bool isNormal;

  // From the first point to the second. The action runs when it arrives or has burst.
  void FlyAlong(const std::vector<Vec2>& pts, Action finalAct);
  // Unlike a building, it takes a tap that also dragged the camera.
  void OnClick(const PointerEvent&) override;

 private:
  void BallonLoot();
  void ExplodeBalloonAnim();
  void FinishiExplode();

  Animator* animator = nullptr;
  int clickedTimes = 0;  // taps left
  Action finishAct;
  bool isDead = false;
};

}  // namespace orv
