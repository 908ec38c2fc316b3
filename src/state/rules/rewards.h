// Putting together the bundles that the reward pop-out shows and then grants.
#pragma once

#include <functional>

#include "core/enums/item_type.h"
#include "engine/base/math.h"

namespace orv {

struct CollectReward2Args;

namespace Rewards {

// `id` is the toy, collection type or body part, where the kind needs one.
void Add(CollectReward2Args& bundle, ItemType type, int number, int id = 0);
// Badges are only of toys held: false, with nothing added, for a player who has none.
bool AddBadgesOfOneToy(CollectReward2Args& bundle, int number);
// The hidden toy of a series, or else all its other toys. False when that adds nothing.
bool AddToysOfSeries(CollectReward2Args& bundle, int series, bool hidden);
// The same, of a random open series.
bool AddToysOfAnySeries(CollectReward2Args& bundle, bool hidden);

// Visits the rewards that have an id, in the order in which they are shown and granted.
void ForEachWithID(const CollectReward2Args& bundle,
                   const std::function<void(ItemType, int id, int count)>& visit);
// Hands the whole bundle over, the plain kinds first, flying from a point of the interface. Its closing
// action is the caller's to run.
void Grant(const CollectReward2Args& bundle, Vec2 from);

// A box that was won, not drawn: every toy of the series is as likely. Grants it and shows the opening.
void OpenBox(int series);

}  // namespace Rewards
}  // namespace orv
