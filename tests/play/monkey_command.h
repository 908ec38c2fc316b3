#pragma once

#include <functional>

#include "core/services/house_ads.h"
#include "tests/play/driver/driver.h"

namespace orv {

// `monkey N`: N random taps, drags, holds, waits, absences and advertisement outcomes from the driver's seed,
// mostly at controls that would take them. Then it closes everything by its close or back button until the
// park takes a tap again, and restarts the game to see the save load. `setAds` says how the next
// advertisements end.
Command MonkeyCommand(std::function<void(AdOutcome)> setAds);

}  // namespace orv
