// Putting together the bundles that the reward pop-out shows and then grants.
#pragma once

#include "core/enums/item_type.h"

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

// A box that was won, not drawn: every toy of the series is as likely. Grants it and shows the opening.
void OpenBox(int series);

}  // namespace Rewards
}  // namespace orv
