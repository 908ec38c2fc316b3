// How much of a series the player has collected, and what the gallery owes for it.
#pragma once

#include "engine/base/ordered_map.h"

namespace orv::FunctionScript {

// How many different toys of the series are keys of `held` (BaseInfo::lootedMH or lootedBadge).
int CountHeldOfSeries(int series, const OrderedMap<int, int>& held);
// Whether all of them are, the hidden toy included.
bool HoldsWholeSeries(int series, const OrderedMap<int, int>& held);

// True when one of the series' first three reward tiers can be claimed; sets the series' red dot to match.
bool CheckGalleryReward(int mhType);
// Records the series of this toy as complete, if it now is.
void CheckMHCollectionFinishd(int id);

}  // namespace orv::FunctionScript
