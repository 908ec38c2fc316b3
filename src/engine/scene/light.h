#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/roster.h"

namespace orv {

// The world's daylight. As the intensity falls from 1 to 0 the light turns from white to `darkest`.
class AmbientLight : public Rostered<AmbientLight> {
 public:
  float intensity = 1;
  Color darkest = kBlack;

  Color Current() const { return Lerp(darkest, kWhite, intensity); }
};

// A soft pool of light around its node that wins back some of the dark.
class PointLight : public Rostered<PointLight> {
 public:
  float intensity = 1;
  Color color;
  Vec2 radius{1, 1};  // world units
};

}  // namespace orv
