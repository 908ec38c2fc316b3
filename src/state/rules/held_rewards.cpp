/*
 * Keeps rewards that were still on their way, so that they survive a restart. Hold adds them to
 * the copy of the state being saved, and OfferAgain works through the list in the live state from
 * the front. Each pop-out's close action calls OfferAgain again, which ends the chain when the
 * list is empty.
 */
#include "state/rules/held_rewards.h"

#include "core/events/event_manager.h"
#include "core/log.h"
#include "state/features/collector_rating.h"
#include "state/game_data.h"
#include "state/saved_data.h"

namespace orv::HeldRewards {
namespace {

bool IsEmpty(const CollectReward2Args& bundle) {
  return bundle.rewardItems.empty() && bundle.rewardCollectionShards.empty() &&
         bundle.rewardCollection.empty() && bundle.bodyParts.empty() && bundle.mhBadge.empty() &&
         bundle.mhToy.empty();
}

void RunFollowUp(HeldReward::FollowUp followUp) {
  switch (followUp) {
    case HeldReward::FollowUp::None:
      return;
    case HeldReward::FollowUp::EndRatingOffer:
      return CollectorRating::EndOffer();
  }
  LogCheck("未知的后续动作{0}", static_cast<int>(followUp));
}

}  // namespace

void Hold(SavedData& saved, const CollectReward2Args& bundle, HeldReward::FollowUp followUp) {
  // An empty bundle is still kept when it has a follow-up, since that step has to run.
  if (bundle.isOfferedAgain || (IsEmpty(bundle) && followUp == HeldReward::FollowUp::None)) return;
  HeldReward& held =
      saved.progress.heldRewards.emplace_back(HeldReward{.bundle = bundle, .followUp = followUp});
  // The callback belongs to the running session; OfferAgain gives the bundle a new one.
  held.bundle.closeAct = nullptr;
}

void OfferAgain() {
  std::vector<HeldReward>& held = Game().progress.heldRewards;
  if (held.empty()) return;
  HeldReward next = std::move(held.front());
  // Removed before the follow-up and the pop-out run, so the same reward cannot be offered twice.
  held.erase(held.begin());
  LogCyan("再次发放未领取的奖励：{0}", next.bundle.source);
  RunFollowUp(next.followUp);
  next.bundle.closeAct = [] { OfferAgain(); };
  EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut, next.bundle);
}

}  // namespace orv::HeldRewards
