#pragma once

// The three kinds of ride.

#include "world/facilities/animation_deco.h"

namespace orv {

// The slide: the rider passes between its picture and a cover.
class Deco_HHT : public AnimationDeco {
 public:
  Deco_HHT() : AnimationDeco(OhManAnimationStat::HHT, 1) {}
  void Build(const LayoutEntry& layout) override;

 private:
  void SetSkin(const std::string& skinName) override;

  SpriteRenderer* decoSprite = nullptr;
  SpriteRenderer* decoCover = nullptr;
};

// A ride that moves in time with its rider.
class MovingRide : public AnimationDeco {
 public:
  void Build(const LayoutEntry& layout) override;

 protected:
  MovingRide(OhManAnimationStat playStat, int riderOffset, int puppetOffset)
      : AnimationDeco(playStat, riderOffset), puppetOffset_(puppetOffset) {}

 private:
  void SetSkin(const std::string& skinName) override;
  void ShowInUse(bool inUse) override;

  int puppetOffset_;
  Puppet* puppet_ = nullptr;
  std::string idleAnim, wanAnim;
};

// The trampoline, with its rider in front.
class Deco_BBC : public MovingRide {
 public:
  Deco_BBC() : MovingRide(OhManAnimationStat::BBC, 2, 1) {}
};

// The rocking horse, with its rider behind.
class Deco_YYY : public MovingRide {
 public:
  Deco_YYY() : MovingRide(OhManAnimationStat::YYY, 1, 2) {}
};

}  // namespace orv
