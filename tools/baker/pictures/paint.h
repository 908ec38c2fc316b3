// The colours that a data-paint or data-limb attribute stands for.
#pragma once

#include "baker/pictures/library.h"

namespace orv::baker {

// A tint is known only when it is drawn, so it is shaded by laying this over it. Single colours are
// mixed with the same amounts, and look the same.
inline constexpr const char* kShadeColour = "#8A3A6A";
inline constexpr double kShadeAmount = 0.2;
inline constexpr double kLightAmount = 0.45;

struct Paint {
  std::string light;
  std::string base;
  std::string shade;
  const Element* ramp = nullptr;  // a named paint's gradient

  bool IsTint() const { return base == "currentColor"; }
};

// Reads a paint's name (a gradient "ramp-NAME" with a data-shade), one colour, three, or "currentColor".
Paint ReadPaint(const Element& element, const Attribute& attribute, Library& library);

}  // namespace orv::baker
