#pragma once

#include "core/enum_names.h"

namespace orv {

// The kinds of item in rewards, prices and goods. The numbers are those of the tables and of saves.
// clang-format off
#define ORV_ITEM_TYPES(X) \
  X(Null, 0) \
  X(Coin, 1) \
  X(Heart, 2) \
  X(MH, 3) \
  X(Badge, 5) \
  X(Collection, 7) \
  X(CollectionShards, 8) \
  X(MHNormalTicketShards, 9) \
  X(MHTicket, 10) \
  X(MHLimitedTicket, 11) \
  X(MHLimitedTicketShards, 12) \
  X(Star, 15) \
  X(Wrench, 16) \
  X(BadgeCoin, 17) \
  X(OhPoint, 18) \
  X(BodyPart, 19) \
  X(HiddenMH, 20) \
  X(WholeSet, 21) \
  X(MHBox, 22) \
  X(WheelTicket, 23)
// clang-format on
ORV_NAMED_ENUM(ItemType, ORV_ITEM_TYPES)

}  // namespace orv
