/*
 * Decides whether a series reward is due, records the claim and builds the bundle for the caller
 * to hand over. Progress is counted from the toys held now, which can drop when toys are sold,
 * while claims are kept in the saved progress and so outlast the toys.
 */
#include "state/features/gallery_rewards.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "state/game_data.h"
#include "state/rules/gallery.h"
#include "state/rules/pickers.h"
#include "state/rules/rewards.h"

namespace orv::GalleryRewards {
namespace {

std::optional<CollectReward2Args> Bundle(int series, int reward) {
  CollectReward2Args bundle;
  bundle.source = "图鉴奖励";
  const auto [type, amount] = PrizeOf(series, reward);
  if (reward == kHiddenToy) {
    if (!Rewards::AddToysOfSeries(bundle, series, /*hidden=*/true)) return std::nullopt;
  } else if (type == ItemType::CollectionShards) {
    // The collection is picked when the bundle is built, so the table fixes just the number of
    // shards.
    bundle.rewardCollectionShards[FunctionScript::PickAvailableCollection()] = amount;
  } else {
    bundle.rewardItems[type] = amount;
  }
  return bundle;
}

}  // namespace

int Held(int series) {
  return FunctionScript::CountHeldOfSeries(series, Game().baseInfo.lootedMH);
}

int Needed(int series, int reward) {
  // A series of 12 asks for 11, so the hidden toy is not needed to earn itself.
  if (reward == kHiddenToy) return static_cast<int>(DBase::AllMHs_Series()[series].size()) - 1;
  return DBase::allGalleryRewards()[series].threshold.at(reward);
}

Prize PrizeOf(int series, int reward) {
  if (reward == kHiddenToy) return {ItemType::MH, 1};
  const HandbookRewardInfo& row = DBase::allGalleryRewards()[series];
  // An array of pointers, so no row is copied and the reference stays valid after the array is
  // gone. A reward outside 0 to 2 throws.
  const std::vector<float>& entry = *std::array{&row.reward1, &row.reward2, &row.reward3}.at(reward);
  return {static_cast<ItemType>(TruncToInt(entry.at(0))), TruncToInt(entry.at(1))};
}

bool IsClaimed(int series, int reward) {
  return Contains(ValueOrZero(Game().progress.claimedGalleryReward, series), reward);
}

bool IsClaimable(int series, int reward) {
  return Held(series) >= Needed(series, reward) && !IsClaimed(series, reward);
}

std::optional<CollectReward2Args> Claim(int series, int reward) {
  if (!IsClaimable(series, reward)) return std::nullopt;
  auto bundle = Bundle(series, reward);
  // Recorded even when the bundle came back empty, so an empty result does not mean that the
  // reward can be claimed again.
  Game().progress.LootGalleryReward(series, reward);
  FunctionScript::CheckGalleryReward(series);
  return bundle;
}

}  // namespace orv::GalleryRewards
