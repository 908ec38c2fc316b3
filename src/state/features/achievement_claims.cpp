/*
 * Looks up the tier each achievement type has reached, pays for it and moves on to the next. The
 * saved progress is an index into the type's list of tiers, and a type without an entry starts at
 * 0.
 */
#include "state/features/achievement_claims.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "core/services/user_analytics_system.h"
#include "state/game_data.h"
#include "state/rules/achievement_system.h"
#include "state/rules/items.h"

namespace orv::Achievements {

const AchievInfo* CurrentTier(int type) {
  const auto* tiers = DBase::AllAchieves().Find(type);
  const int index = ValueOrZero(Game().progress.AchievementProgress, type);
  // An index past the last tier gives null, as does an unknown type: with 3 tiers, 3 is already
  // outside.
  return tiers && index >= 0 && index < std::ssize(*tiers) ? (*tiers)[index] : nullptr;
}

bool IsFinished(int type) {
  return Contains(Game().progress.finishedAchieveType, type);
}

bool Claim(int type, Vec2 from) {
  using namespace UserAnalyticsSystem;
  if (!AchievementSystem::IsClaimable(type)) return false;
  const AchievInfo& tier = *CurrentTier(type);
  FunctionScript::ChangeItem(static_cast<ItemType>(tier.rewardType), tier.reward, from, "成就奖励");
  // Comes after the payment because it changes which tier is current.
  Game().ProgressAchievement(type);
  Event(Event_Achieve_Claim_Times, {{Property_amount, ++Game().recNums.claimAchiTimes}});
  return true;
}

void SettleRedDot() {
  if (std::ranges::none_of(DBase::AllAchieves().Keys(), AchievementSystem::IsClaimable))
    Game().progress.ChangeRedDotHint(WindowType::Achievement, false);
}

}  // namespace orv::Achievements
