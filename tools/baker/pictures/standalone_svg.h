// Turns a sprite into plain SVG that holds only the definitions it reaches. The text depends on nothing
// but the drawing, so its digest can name the picture in the cache.
#pragma once

#include "baker/pictures/library.h"

namespace orv::baker {

struct StandaloneSvg {
  std::string text;
  std::set<const Sheet*> sources;
};

StandaloneSvg ExpandSprite(const Element& symbol, Library& library);

}  // namespace orv::baker
