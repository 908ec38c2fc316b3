/*
 * Shows a value as a filled image and a handle's anchor, and turns a pointer's place across the
 * node into a new value.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace orv {

float Slider::Fraction() const {
  // An empty or reversed range gives 0 and avoids dividing by zero.
  return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::PrepareLayout() {
  if (fill) fill->fillAmount = Fraction();
  if (handle) handle->anchorMin.x = handle->anchorMax.x = Fraction();
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect rect = GetNode().WorldRect();
  if (!interactable || rect.Empty()) return;
  const float wanted = Lerp(minValue, maxValue, (event.position.x - rect.min.x) / rect.Width());
  // The value is stored before the signal, and an unchanged one stays silent.
  if (std::exchange(value, wanted) != wanted) onChanged(value);
}

}  // namespace orv
