/*
 * Recolours a graphic through the by-value WithCol, which takes the alpha last, and parses hex
 * codes with white as the fallback.
 */
#include "core/helpers/value_builders.h"

#include "engine/scene/graphic.h"
#include "engine/text/markup.h"

namespace orv::AllExtension {

void WithCol(Graphic& origin, Replacement a, Replacement r, Replacement g, Replacement b) {
  origin.color = WithCol(origin.color, r, g, b, a);
}

Color HexToColor(std::string_view hexCode) {
  return ParseColor(hexCode).value_or(kWhite);
}

}  // namespace orv::AllExtension
