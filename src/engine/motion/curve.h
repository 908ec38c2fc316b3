#pragma once

#include <vector>

#include "engine/motion/ease.h"

namespace orv {

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::InOutSine;  // of the way to this key
};

// Keys in order of time. Before the first and after the last the value holds.
using Curve = std::vector<Keyframe>;

float Sample(const Curve& curve, float time);

}  // namespace orv
