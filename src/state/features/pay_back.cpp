/*
 * Adds up the wheel keys earned by the day's advertisements and marks their rewards claimed. The
 * position in the threshold table is the reward's number, its index in payBacknums and its entry
 * in the claimed list, so these must stay in step.
 */
#include "state/features/pay_back.h"

#include "core/config/dbase.h"
#include "core/const/lookups.h"
#include "core/events/event_args.h"
#include "core/helpers/containers.h"
#include "core/services/user_analytics_system.h"
#include "state/game_data.h"

namespace orv::PayBack {

bool IsClaimed(int reward) {
  return Contains(Game().dailyNums.claimPayBackItems, reward);
}

std::vector<int> CheckClaimable() {
  std::vector<int> rewards;
  for (int i = 0; i < std::ssize(Const::paybackThreshold); ++i) {
    if (Game().dailyNums.watchAdTimesToday >= Const::paybackThreshold[i] && !IsClaimed(i))
      rewards.push_back(i);
  }
  return rewards;
}

CollectReward2Args Claim() {
  using namespace UserAnalyticsSystem;
  int keys = 0;
  // The list is complete before the loop starts, so marking rewards does not disturb it. With
  // nothing claimable the bundle holds 0 keys.
  for (const int reward : CheckClaimable()) {
    keys += DBase::SValue().payBacknums.at(reward);
    Game().dailyNums.claimPayBackItems.push_back(reward);
  }
  Event(Event_ClaimPayBack, {{Property_amount, keys}});
  return {.rewardItems = {{ItemType::WheelTicket, keys}}};
}

}  // namespace orv::PayBack
