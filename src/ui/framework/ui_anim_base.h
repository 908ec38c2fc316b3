#pragma once

#include "engine/scene/component.h"

namespace orv {

// The entrance of a pop-out that has more to it than a spring.
class UIAnimBase : public Component {
 public:
  virtual void StartAnim() = 0;
};

}  // namespace orv
