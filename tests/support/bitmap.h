// Bitmap files to stand for a page's bands in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/color.h"

namespace orv {

// Texels with alpha, from the bottom row up; colours are taken as they are, which for a page is
// premultiplied.
inline std::string Bitmap(int width, int height, const std::function<Color(int x, int y)>& texel) {
  const auto bytes = [](uint32_t value, int count) {
    std::string little;
    for (int at = 0; at < count; ++at) little += static_cast<char>(value >> (8 * at) & 0xFF);
    return little;
  };
  // A header that names the alpha channel.
  constexpr uint32_t kHeader = 108;
  const auto pixels = static_cast<uint32_t>(width * height * 4);
  std::string file = "BM" + bytes(14 + kHeader + pixels, 4) + bytes(0, 4) + bytes(14 + kHeader, 4) +
                     bytes(kHeader, 4) + bytes(width, 4) + bytes(height, 4) + bytes(1, 2) + bytes(32, 2) +
                     bytes(3, 4) + bytes(pixels, 4) + std::string(16, '\0') + bytes(0x00FF0000, 4) +
                     bytes(0x0000FF00, 4) + bytes(0x000000FF, 4) + bytes(0xFF000000, 4) +
                     std::string(kHeader - 56, '\0');
  const auto channel = [](float value) { return static_cast<uint32_t>(value * 255 + 0.5f); };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color c = texel(x, y);
      file += bytes(channel(c.a) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b), 4);
    }
  }
  return file;
}

// One opaque colour.
inline std::string Bitmap(int width, int height, Color color) {
  return Bitmap(width, height, [color](int, int) { return color.WithAlpha(1); });
}

}  // namespace orv
