// What a player holds, counted from a save, with the rewards that it holds for the next start.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ordered_map.h"

namespace orv {

struct SavedData;

// Kind to count: the currencies, and the toys, badges and parts in all. Collections are left out, as shards
// on their way may become a level.
using Holdings = OrderedMap<std::string, int64_t>;

Holdings HoldingsOf(const SavedData& saved);

// Throws, naming them, when `saved` holds less of some kind than `owed` and gives no price back for it: more
// tickets, wrenches, luck or wheel keys, as a draw, a factory run or a spin cut off in the middle does.
void CheckNothingMissing(const Holdings& owed, const Holdings& saved);

}  // namespace orv
