#pragma once

// Vectors, rectangles and the game's rounding rules. The y axis points up everywhere.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>

namespace orv {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
  return degrees * (kPi / 180.0f);
}

constexpr float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

// Interpolation that may overshoot, as the springy eases do.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return Mix(from, to, Clamp01(t));
}

constexpr int ClampToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Drops the fraction. Saturates instead of overflowing; NaN gives 0.
constexpr int TruncToInt(double value) {
  if (value != value) return 0;
  return static_cast<int>(
      std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// To the nearest integer, halves to the even one.
inline int RoundToInt(double value) {
  return TruncToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
  return TruncToInt(std::floor(value));
}

inline int CeilToInt(double value) {
  return TruncToInt(std::ceil(value));
}

float Length(Vec2 v);
float Distance(Vec2 a, Vec2 b);
// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
// The unit vector at an angle anticlockwise from the x axis.
Vec2 Direction(float degrees);

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float v) { return {v, v, v, v}; }
  static constexpr Insets Sides(float x, float y) { return {x, y, x, y}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
            {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  Rect Shrunk(const Insets& by) const {
    return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace orv
