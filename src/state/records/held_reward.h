// A reward that was on its way to the player when the game was last saved.
#pragma once

#include "core/events/event_args.h"
#include "core/fields.h"

namespace orv {

// It is offered again at the next start, and granted when the reward pop-out closes.
struct HeldReward {
  // What else the reward's feature does once it is taken, run when it is offered again. Saved as a number.
  enum class FollowUp { None = 0, EndRatingOffer = 1 };

  CollectReward2Args bundle;  // without its closing action
  FollowUp followUp = FollowUp::None;
  ORV_FIELDS(bundle, followUp);
};

}  // namespace orv
