#pragma once

#include "core/enum_names.h"

namespace orv {

// Visitor classes: six kinds of staff, and the ordinary passers-by (Null to Null4).
// clang-format off
#define ORV_OHMAN_CLASSES(X) \
  X(Null, 0) \
  X(Butler, 1) \
  X(Traveller, 2) \
  X(Pilot, 3) \
  X(Artist, 4) \
  X(Collector, 5) \
  X(Merchant, 6) \
  X(Null2, 100) \
  X(Null3, 101) \
  X(Null4, 102)
// clang-format on
ORV_NAMED_ENUM(OHManClass, ORV_OHMAN_CLASSES)

// Where the sightseeing train is in its cycle; CD is the rest after a ride.
// clang-format off
#define ORV_TRAIN_STATS(X) \
  X(CD, 0) \
  X(ReadyToGo, 1) \
  X(Coming, 2) \
  X(OffBoard, 3) \
  X(Leaving, 4)
// clang-format on
ORV_NAMED_ENUM(TrainStat, ORV_TRAIN_STATS)

// The buttons that come and go on the bottom panel. Train announces a famous visitor.
// clang-format off
#define ORV_DYNAMIC_BUTTONS(X) \
  X(Merchant, 0) \
  X(Train, 1) \
  X(FashionMan, 2) \
  X(Torvish, 3) \
  X(Zadric, 4) \
  X(ADReward, 5) \
  X(Rate, 6)
// clang-format on
ORV_NAMED_ENUM(OnScreenDynamicBtn, ORV_DYNAMIC_BUTTONS)

}  // namespace orv
