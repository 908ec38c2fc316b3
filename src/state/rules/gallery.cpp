/*
 * Works out how much of a toy series the player holds and keeps the gallery's rewards, red dot and
 * completed series in step with it. Counting runs over the series' own table against the held map,
 * and both the reward check and the completion check rest on it. Claims are stored per series as
 * tier indexes, which is how a later check knows what has been taken.
 */
#include "state/rules/gallery.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "core/services/user_analytics_system.h"
#include "state/game_data.h"
#include "state/rules/achievement_system.h"

namespace orv {

void ProgressInfo::LootGalleryReward(int toyType, int rewardIndex) {
  using namespace UserAnalyticsSystem;
  AddOnce(claimedGalleryReward[toyType], rewardIndex);
  Event(Event_Gallery_Claim_Times, {{Property_amount, ++Game().recNums.claimGalleryTimes}});
}

namespace FunctionScript {
namespace {

constexpr int kTiersWithRedDot = 3;

int ToysInSeries(int series) {
  return static_cast<int>(DBase::AllMHs_Series()[series].size());
}

}  // namespace

// Only the presence of the key matters, so ten copies of a toy count once and toys of other series
// do not count at all.
int CountHeldOfSeries(int series, const OrderedMap<int, int>& held) {
  return static_cast<int>(std::ranges::count_if(DBase::AllMHs_Series()[series],
                                                [&](const MHInfo* toy) { return held.contains(toy->id); }));
}

bool HoldsWholeSeries(int series, const OrderedMap<int, int>& held) {
  return CountHeldOfSeries(series, held) == ToysInSeries(series);
}

bool CheckGalleryReward(int mhType) {
  ProgressInfo& progress = Game().progress;
  const int owned = CountHeldOfSeries(mhType, Game().baseInfo.lootedMH);
  const std::vector<int> claimed = ValueOrZero(progress.claimedGalleryReward, mhType);
  std::vector<int> thresholds = DBase::allGalleryRewards()[mhType].threshold;
  // The last tier asks for all toys but one. If the table gives 3 and 6 for a series of 9, the
  // thresholds become 3, 6 and 8.
  thresholds.push_back(ToysInSeries(mhType) - 1);

  bool isClaimable = false;
  for (int tier = 0; tier < kTiersWithRedDot && tier < std::ssize(thresholds); ++tier) {
    isClaimable |= thresholds[tier] <= owned && !Contains(claimed, tier);
  }
  // Also called with false, so a dot goes out once nothing is left to claim. Series count from 1,
  // dots from 0.
  progress.ChangeRedDotHint(WindowType::Gallery, isClaimable, mhType - 1);
  return isClaimable;
}

void CheckMHCollectionFinishd(int id) {
  const int series = DBase::AllMHs()[id].mhType;
  // The order matters: the series is recorded only when whole, and the achievement check runs only
  // the first time.
  if (HoldsWholeSeries(series, Game().baseInfo.lootedMH) &&
      AddOnce(Game().recNums.finishCollectMHTyps, series)) {
    AchievementSystem::CheckAchieves(AchieveType::CompleteSeries);
  }
}

}  // namespace FunctionScript
}  // namespace orv
