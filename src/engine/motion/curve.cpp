/*
 * Reads a curve at a moment by easing between the keys on either side; an empty curve gives 0.
 */
#include "engine/motion/curve.h"

#include "engine/base/math.h"

namespace orv {

float Sample(const Curve& curve, float time) {
  if (curve.empty()) return 0;
  // Strictly later, so of two keys at one time the second wins and the division below never meets
  // a zero span.
  const auto to =
      std::find_if(curve.begin(), curve.end(), [time](const Keyframe& key) { return key.time > time; });
  if (to == curve.begin()) return to->value;
  const Keyframe& from = to[-1];
  if (to == curve.end()) return from.value;
  return Mix(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
}

}  // namespace orv
