// What a <symbol data-sprite> says about its sprite, apart from the drawing.
#pragma once

#include <array>

#include "baker/pictures/sheet.h"

namespace orv::baker {

struct Sprite {
  std::string name;
  std::string atlas;
  std::array<double, 4> box{};  // x, y, width, height
  std::vector<double> slice;    // left, top, right, bottom; empty unless nine-sliced
  std::vector<double> spokes;   // count, half width at the end, length; empty unless a fan of wedges
  int width = 0;                // the whole box, in texels
  int height = 0;
};

Sprite ReadSprite(const Element& symbol);

}  // namespace orv::baker
