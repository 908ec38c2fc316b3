// The four rewards of each series in the gallery: three from the table, and then the hidden toy.
#pragma once

#include <optional>

#include "core/events/event_args.h"

namespace orv::GalleryRewards {

inline constexpr int kHiddenToy = 3;
inline constexpr int kCount = 4;

struct Prize {
  ItemType type;
  int amount;
};

// How many different toys of the series the player holds now, and how many a reward asks for.
int Held(int series);
int Needed(int series, int reward);
Prize PrizeOf(int series, int reward);
bool IsClaimed(int series, int reward);
bool IsClaimable(int series, int reward);
// Records the claim and returns what is to be handed over: nothing when the reward is not claimable, or
// when the series has no hidden toy to give.
std::optional<CollectReward2Args> Claim(int series, int reward);

}  // namespace orv::GalleryRewards
