#pragma once

#include <vector>

namespace orv {

struct CollectReward2Args;

// The wheel keys that thank the player for the day's advertisements. Rewards are numbered from 0.
namespace PayBack {

bool IsClaimed(int reward);
// The rewards reached and not yet claimed today.
std::vector<int> CheckClaimable();
// Marks all of those claimed. The bundle is still to be shown and granted.
CollectReward2Args Claim();

}  // namespace PayBack
}  // namespace orv
