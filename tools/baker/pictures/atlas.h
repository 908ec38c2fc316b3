// Lays sprites out on texture pages, and paints those pages.
#pragma once

#include "baker/pictures/drawn_sprites.h"

namespace orv::baker {

struct Placement {
  const DrawnSprite* drawn = nullptr;
  Rect rect;  // without the padding
};

struct Page {
  std::string name;  // its files are named after it
  int width = 0;
  int height = 0;
  std::vector<Placement> placements;
};

std::vector<Page> PackPages(const std::vector<DrawnSprite>& sprites);

Image PaintPage(const Page& page, const Cache& cache);

}  // namespace orv::baker
