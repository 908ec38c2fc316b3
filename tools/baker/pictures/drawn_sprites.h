// Draws and trims every sprite into the cache. A sheet is not even parsed again while it, the shared
// parts and the sheets it reaches into are unchanged.
#pragma once

#include "baker/cache.h"
#include "baker/pictures/image.h"
#include "baker/pictures/sprite.h"

namespace orv::baker {

struct DrawnSprite {
  Sprite sprite;
  Rect ink;         // the texels of the box that are kept
  std::string key;  // of those texels, in the cache
  int line = 0;
};

std::vector<DrawnSprite> DrawSprites(const fs::path& assets, const Cache& cache);

Image ReadTexels(const DrawnSprite& drawn, const Cache& cache);

}  // namespace orv::baker
