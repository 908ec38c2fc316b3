/*
 * Holds a colour as four floats with arithmetic that works channel by channel, alpha included.
 * Nothing is clamped, so sums and differences may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace orv {

// A colour with straight (not premultiplied) alpha, each channel from 0 to 1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // The shift binds tighter than the mask: 0xFF8000 gives red 255/255, green 128/255 and blue 0.
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White without alpha, so a blend between this and kWhite changes only the alpha.
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace orv
