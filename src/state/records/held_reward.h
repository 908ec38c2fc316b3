// A reward that was on its way to the player when the game was last saved.
#pragma once

#include <string>

#include "core/enums/item_type.h"
#include "core/fields.h"
#include "engine/base/ordered_map.h"

namespace orv {

// The maps are those of the reward pop-out's bundle. It is offered again at the next start, and granted when
// that pop-out closes.
struct HeldReward {
  // What else the reward's feature does once it is taken, run when it is offered again. Saved as a number.
  enum class FollowUp { None = 0, EndRatingOffer = 1 };

  OrderedMap<ItemType, int> rewardItems;
  OrderedMap<int, int> rewardCollectionShards;
  OrderedMap<int, int> rewardCollection;
  OrderedMap<int, int> bodyParts;
  OrderedMap<int, int> mhBadge;
  OrderedMap<int, int> mhToy;
  std::string source;
  FollowUp followUp = FollowUp::None;
  ORV_FIELDS(rewardItems, rewardCollectionShards, rewardCollection, bodyParts, mhBadge, mhToy, source,
             followUp);
};

}  // namespace orv
