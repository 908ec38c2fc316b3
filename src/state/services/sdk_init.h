#pragma once

#include "core/services/analytics_props.h"
#include "engine/scene/component.h"

namespace orv {

// The figures that go with every analytics event.
struct DynamicProp {
  // Empty while there is no game state.
  static AnalyticsProps GetDynamicSuperProperties();
};

// Where an iOS build would call into its platform. The desktop has nothing to call.
class IOSMethod : public Component {};

namespace SDKInit {

// Starts the advertising, analytics and attribution services with the profile's settings.
void Init();

}  // namespace SDKInit
}  // namespace orv
