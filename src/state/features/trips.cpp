/*
 * Moves the offers in travelProgress through their states: PrepareOffers fills the list, Start
 * sends a slot off and sets its deadline, and Claim turns a finished slot into a reward bundle.
 * Start checks no daily limit and Claim no state, so callers test both first.
 */
#include "state/features/trips.h"

#include <algorithm>

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/events/event_args.h"
#include "core/helpers/containers.h"
#include "core/services/user_analytics_system.h"
#include "core/time/game_time.h"
#include "state/game_manager.h"
#include "state/rules/achievement_system.h"
#include "state/rules/deadlines.h"
#include "state/rules/items.h"
#include "state/rules/schedule.h"
#include "state/rules/tasks.h"

namespace orv::Trips {

using enum TravelProgress::TravelStat;

DateTime PrepareOffers() {
  if (!Deadline::IsArmed(Const::TEvent_TravelRefresh)) Schedule::NextTravelOffers();
  // Tested apart from the deadline, because the list may be empty while the redraw is already
  // armed.
  if (Game().progress.travelProgress.empty()) GameManager::Instance().RefreshTravelProgress();
  return *Deadline::DueAt(Const::TEvent_TravelRefresh);
}

bool HasTripsLeftToday() {
  return Game().dailyNums.travelTimes < Game().MaxTravelTimes();
}

int CoinReward(const TravelProgress& slot) {
  const int coins = ValueOrZero(slot.rewardItems, ItemType::Coin);
  const float bonus = Game().modifier.travelGoldRewardRatio;
  // A ratio of 0 means no bonus, and the slot's coins go out as they are.
  return bonus == 0 ? coins : FunctionScript::ApplyRatio(static_cast<float>(coins), bonus);
}

void Start(TravelProgress& slot) {
  constexpr int kTaskTarget = 3;
  ++Game().recNums.travelTimes;
  AchievementSystem::CheckAchieves(AchieveType::Travels);
  UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_Travel);
  Game().SetTravelTimes(Game().dailyNums.travelTimes + 1);
  slot.StartTravel();
  FunctionScript::TryFinishTask(TaskType::Travel, kTaskTarget, 1);
  // The travel time is rounded to whole seconds, and the deadline is keyed by the trip's id.
  const DateTime back =
      FunctionScript::GetCurrentTime().AddSeconds(RoundToInt(DBase::allTravels()[slot.id].time));
  GameManager::Instance().SetDeadLine(Deadline::TravelKey(slot.id), back, slot.id);
}

CollectReward2Args Claim(TravelProgress& slot) {
  const int coins = CoinReward(slot);
  // The slot now holds the coins with the bonus, so calling CoinReward on it again would apply the
  // bonus twice.
  slot.rewardItems[ItemType::Coin] = coins;
  // Set before SettleRedDot, which would otherwise still count this slot as Finished.
  slot.travelStat = Claimed;
  SettleRedDot();
  return {.rewardItems = slot.rewardItems, .source = "旅行"};
}

void SettleRedDot() {
  if (std::ranges::count(Game().progress.travelProgress, Finished, &TravelProgress::travelStat) > 0) return;
  Game().progress.ChangeRedDotHint(WindowType::Travel, false);
}

}  // namespace orv::Trips
