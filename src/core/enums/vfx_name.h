#pragma once

#include "core/enum_names.h"

namespace orv {

// The pooled visual effects. Those ending in _UI go under an interface element, the others in the park.
// clang-format off
#define ORV_VFX_NAMES(X) \
  X(BalloonBoom, 0) \
  X(BoomVFX_UI, 1) \
  X(BuildingSmoke, 2) \
  X(UnlockHint_UI, 3) \
  X(ConfettiBlast, 4) \
  X(ClickStar, 5) \
  X(CoinVFx, 6) \
  X(SpotLightVFX, 7)
// clang-format on
ORV_NAMED_ENUM(VFXName, ORV_VFX_NAMES)

}  // namespace orv
