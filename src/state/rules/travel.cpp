/*
 * Fills the travel slots with weighted random destinations and fixes what each will pay. A refresh
 * keeps the trips under way or finished and draws the rest anew, and each new slot gets its
 * rewards at once, from the production of that moment. Starting and finishing a trip only move its
 * status on, so the rewards shown at the offer stay the same.
 */
#include "core/config/dbase.h"
#include "core/helpers/weighted_pick.h"
#include "engine/base/dice.h"
#include "state/features/trips.h"
#include "state/game_manager.h"
#include "state/rules/items.h"
#include "state/rules/pickers.h"
#include "state/rules/production.h"

namespace orv {
namespace {

constexpr size_t kTravelSlots = 3;
constexpr int kHighValueLevel = 5;

OrderedMap<int, int> DestinationWeights() {
  OrderedMap<int, int> weights;
  for (const TravelInfo* row : FunctionScript::PickAvailableTravels()) {
    // Only destinations of level 5 gain from the modifier; the others pass a ratio of 0.
    const float bonus = row->level == kHighValueLevel ? Game().modifier.travelHighValueDesRatio : 0;
    weights[row->id] = FunctionScript::ApplyRatio(static_cast<float>(row->chance), bonus);
  }
  return weights;
}

bool IsTaken(const TravelProgress& slot) {
  using enum TravelProgress::TravelStat;
  return slot.travelStat == InProgress || slot.travelStat == Finished;
}

// `multiples` needs two entries, the lower and upper factor. With 1 and 2 and a production of 100,
// the draw runs from 100 to 201 and is then rounded.
int DrawReward(const std::vector<float>& multiples, int production) {
  const auto base = static_cast<float>(production);
  return RoundToInt(Random().Range(multiples.at(0) * base, multiples.at(1) * base + 1));
}

}  // namespace

void GameManager::RefreshTravelProgress() {
  const std::vector<TravelProgress>& current = gameData.progress.travelProgress;
  OrderedMap<int, int> weights = DestinationWeights();
  std::vector<TravelProgress> slots;
  for (size_t index = 0; index < kTravelSlots; ++index) {
    // A list of any other size, such as an empty one, has no slots to keep, so all three are
    // drawn.
    if (current.size() == kTravelSlots && IsTaken(current[index])) {
      slots.push_back(current[index]);
    } else {
      const int destination = FunctionScript::PickItemByWeight(weights);
      // Keeps the new draws of one refresh different from each other.
      weights.erase(destination);
      slots.push_back(GetTravelProgress(destination));
    }
  }
  gameData.SetTravelProgress(std::move(slots));
}

TravelProgress GameManager::GetTravelProgress(int id) {
  TravelProgress slot{.id = id};
  slot.SetReward();
  if (Trips::HasTripsLeftToday()) gameData.progress.ChangeRedDotHint(WindowType::Travel);
  return slot;
}

void TravelProgress::SetReward() {
  const TravelInfo& row = DBase::allTravels()[id];
  rewardItems[ItemType::Coin] = DrawReward(row.goldReward, Game().TotalCoinProduct());
  rewardItems[ItemType::MHTicket] =
      DrawReward(row.ticketReward, FunctionScript::GetTotalRoomMhTicketProduct());
  // A row with its own collectible always gives that one; the others draw from those available.
  collectionID =
      row.SpecialCollection > 0 ? row.SpecialCollection : FunctionScript::PickAvailableCollection();
}

void TravelProgress::StartTravel() {
  travelStat = TravelStat::InProgress;
}

void TravelProgress::FinishTravel() {
  travelStat = TravelStat::Finished;
  Game().progress.ChangeRedDotHint(WindowType::Travel);
}

}  // namespace orv
