#pragma once

#include "ui/framework/animation/animation_base.h"
#include "ui/framework/window_base.h"

namespace orv {

// What the three panels of the HUD share. They are always shown, and never opened, closed or stacked.
class HudPanel : public WindowBase {
 protected:
  // Makes the root a strip along an edge of the screen.
  void Dock(AnimationBase::SlideType edge, float thickness);
  void SlideIn();
  void AddRedDot(WindowType type, Node& button, Vec2 offset = {-20, -20});

  static void Open(WindowType type);
  static void PlayUnlockHint(Node& button);

 private:
  AnimationBase::SlideType edge_ = AnimationBase::SlideType::Up;
};

}  // namespace orv
