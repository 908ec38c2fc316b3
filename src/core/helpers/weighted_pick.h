#pragma once

#include <vector>

#include "engine/base/ordered_map.h"

// The weighted draw behind every content picker. Each returns the chosen key, or 0 when there is nothing to
// choose from. Order matters: a draw on the boundary between two entries takes the earlier one.
namespace orv::FunctionScript {

int PickItemByWeight(const OrderedMap<int, int>& possibleItems);
int PickItemByWeight(const OrderedMap<int, float>& possibleItems);
// Parallel lists. A repeated key or a missing weight is logged and picks nothing.
int PickItemByWeight(const std::vector<int>& keys, const std::vector<int>& weight);

// The entry on which a draw between 0 and the sum of the weights falls.
int PickItemAt(const OrderedMap<int, float>& possibleItems, float draw);

}  // namespace orv::FunctionScript
