/*
 * Supplies the vector helpers that need glm's geometry or trigonometry.
 */
#include "engine/base/math.h"

#include <glm/geometric.hpp>

namespace orv {

float Length(Vec2 v) {
  return glm::length(v);
}

float Distance(Vec2 a, Vec2 b) {
  return glm::distance(a, b);
}

Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 0 ? v / length : v;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  // Comparing first makes the last step land exactly on `to`: going from 0 to 3 by 2 gives 2, then
  // 3.
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Direction(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

}  // namespace orv
