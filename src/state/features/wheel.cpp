/*
 * Settles a spin in two halves: BeginSpin picks the prize and counts the spin, and Pay delivers it
 * when the caller is ready. Between the two, Undo can take the spin back in a saved copy. The
 * prize passed along is a row of the wheel table.
 */
#include "state/features/wheel.h"

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/random_picks.h"
#include "core/helpers/weighted_pick.h"
#include "core/services/user_analytics_system.h"
#include "state/game_data.h"
#include "state/rules/pickers.h"
#include "state/rules/production.h"
#include "state/rules/rewards.h"
#include "state/saved_data.h"

namespace orv::Wheel {
namespace {

constexpr char kSource[] = "转盘";

const WheelInfo& GetRollInfo(int forcedID) {
  const auto& prizes = DBase::allWheels();
  // Three sources are tried in order: a forced id, the preset for this spin, then the weights.
  if (forcedID > 0) return prizes[forcedID];
  const std::vector<int>& presets = DBase::SValue().presetWheelIndex;
  const int spins = Game().recNums.wheelTimes;
  // BeginSpin raises the counter only after this, so the first spin reads entry 0. An entry of 0
  // or below, or a count past the list, leaves the spin to the weights.
  if (spins >= 0 && spins < std::ssize(presets) && presets[spins] > 0) return prizes[presets[spins]];
  OrderedMap<int, int> weights;
  for (const auto& [id, row] : prizes) weights[id] = row.weight;
  return prizes[FunctionScript::PickItemByWeight(weights)];
}

void GiveHiddenToy() {
  CollectReward2Args reward{.source = kSource};
  // With no toy to give, no pop-out is sent.
  if (Rewards::AddToysOfAnySeries(reward, /*hidden=*/true))
    EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut, reward);
}

}  // namespace

const WheelInfo& BeginSpin(int forcedID) {
  using namespace UserAnalyticsSystem;
  const WheelInfo& prize = GetRollInfo(forcedID);
  ++Game().recNums.wheelTimes;
  LogCyan("rollID: {0}", prize.id);
  Event(Event_TurnWheel, {{Property_id, prize.id}});
  return prize;
}

void Undo(SavedData& saved) {
  // Reverses the ticket the caller took and the count from BeginSpin, nothing else, so it must not
  // follow Pay.
  ++saved.baseInfo.wheelTicket;
  --saved.recNums.wheelTimes;
}

int Amount(const WheelInfo& prize) {
  switch (static_cast<ItemType>(prize.type)) {
    case ItemType::Coin:
      // An amount of 1.5 with a product of 200 gives 300. It is computed on each call, so a change
      // in production between showing and paying changes the sum.
      return RoundToInt(prize.amount * static_cast<float>(Game().TotalCoinProduct()));
    case ItemType::MHTicket:
      return RoundToInt(prize.amount * static_cast<float>(FunctionScript::GetAPopOutADTicket()));
    default:
      return 1;
  }
}

void Pay(const WheelInfo& prize) {
  switch (const auto type = static_cast<ItemType>(prize.type)) {
    case ItemType::Coin:
    case ItemType::MHTicket:
      return EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut,
                                       {.rewardItems = {{type, Amount(prize)}}, .source = kSource});
    case ItemType::HiddenMH:
      return GiveHiddenToy();
    case ItemType::MHBox:
      return Rewards::OpenBox(AllExtension::GetRandom(FunctionScript::PickAvailableMHSeries(false)));
    default:
      return;
  }
}

}  // namespace orv::Wheel
