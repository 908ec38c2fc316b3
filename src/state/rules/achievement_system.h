// Achievements are tiered goals on lifetime figures. This reads the figures and lights the red dot.
#pragma once

#include <functional>

#include "engine/base/ordered_map.h"

namespace orv {

// The values of AchievInfo::achieveType.
namespace AchieveType {
enum : int {
  Draws = 1,
  Houses = 2,
  HouseUpgrades = 3,
  DistinctToys = 4,
  Travels = 5,
  Days = 6,
  CollectionUpgrades = 7,
  BalloonTaps = 8,
  Ads = 9,
  Recruits = 10,
  RandomEvents = 11,
  DealerBoxes = 12,
  Capsules = 13,
  AssembledToys = 14,
  TrainRuns = 15,
  CoinBubbles = 16,
  CompleteSeries = 17,
  MerchantTrades = 18,
  FamousVisitors = 19,
  FactoryRuns = 20,
  DistinctBadges = 21,
  PiggyBankTaps = 22,
  LuckBubbles = 24,
};
}  // namespace AchieveType

namespace AchievementSystem {

// Achievement type to the counter that reads its figure from the live state.
const OrderedMap<int, std::function<int()>>& achieveNumFuncs();
void Init();

// True when the figure has reached the target of the type's current, unclaimed level.
bool IsClaimable(int type);
// Lights the achievement window's red dot if the type is claimable.
void CheckAchieves(int type);

}  // namespace AchievementSystem
}  // namespace orv
