#include "engine/motion/ease.h"

#include <array>

#include "engine/base/math.h"

namespace orv {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Parabolas of one curvature, each a quarter as high as the one before.
float InBounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 0.25f);
  return x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

// The "in" curve of each family, in the order of Ease; the other two are its mirror images.
constexpr std::array<float (*)(float), 10> kFamilies = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InBack,
    InElastic,
    InBounce,
};

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace orv
