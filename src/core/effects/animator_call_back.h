#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace orv {

// Relays an animation's closing event to whoever is using the object.
class AnimatorCallBack : public Component {
 public:
  Action callBackAct;

  void CallBack() const {
    // A copy, because the action may set the next one.
    if (const Action action = callBackAct) action();
  }
};

}  // namespace orv
