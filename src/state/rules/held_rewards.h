// Rewards that a kill would have lost. Each save writes what is on its way as held; the next start offers
// it again, one pop-out at a time.
#pragma once

#include "state/records/held_reward.h"

namespace orv {

struct CollectReward2Args;
struct SavedData;

namespace HeldRewards {

// Writes the bundle into a save's copy of the state. A bundle that the tutorial offers again itself is left
// out, and so is an empty one.
void Hold(SavedData& saved, const CollectReward2Args& bundle,
          HeldReward::FollowUp followUp = HeldReward::FollowUp::None);
// Takes the first held reward out of the state, runs its follow-up, and shows it in the reward pop-out, which
// holds it from then on; the next is offered when that one closes. Nothing when none is held.
void OfferAgain();

}  // namespace HeldRewards
}  // namespace orv
