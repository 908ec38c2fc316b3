/*
 * Inverts transforms and finds the boxes around transformed rectangles, treating the two axis
 * columns as a 2 by 2 matrix.
 */
#include "engine/base/affine.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace orv {

Affine Affine::Inverse() const {
  const glm::mat2 linear(x, y);
  if (std::abs(glm::determinant(linear)) < 1e-20f) return {};
  const glm::mat2 inverse = glm::inverse(linear);
  return {inverse[0], inverse[1], -(inverse * origin)};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute values add up both sides' extents: a 4 by 2 rectangle turned by 90 degrees gets a 2
  // by 4 box.
  return Rect::Around(*this * rect.Center(), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                              std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}

}  // namespace orv
