#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace orv {

class Graphic;

// Copies of a vector or a colour with single components replaced; one left out stays as it is.
namespace AllExtension {

using Replacement = std::optional<float>;

inline Vec2 WithV2(Vec2 origin, Replacement x = {}, Replacement y = {}) {
  return {x.value_or(origin.x), y.value_or(origin.y)};
}

inline glm::vec3 WithV3(glm::vec3 origin, Replacement x = {}, Replacement y = {}, Replacement z = {}) {
  return {x.value_or(origin.x), y.value_or(origin.y), z.value_or(origin.z)};
}

inline Color WithCol(Color origin, Replacement r = {}, Replacement g = {}, Replacement b = {},
                     Replacement a = {}) {
  return {r.value_or(origin.r), g.value_or(origin.g), b.value_or(origin.b), a.value_or(origin.a)};
}

// Recolours a text or an image. Here the alpha comes first.
void WithCol(Graphic& origin, Replacement a = {}, Replacement r = {}, Replacement g = {}, Replacement b = {});

// "#009800". White for a code that is none.
Color HexToColor(std::string_view hexCode);

}  // namespace AllExtension
}  // namespace orv
