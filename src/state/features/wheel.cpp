#include "state/features/wheel.h"

#include <algorithm>

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/random_picks.h"
#include "core/helpers/weighted_pick.h"
#include "core/services/user_analytics_system.h"
#include "state/game_data.h"
#include "state/rules/pickers.h"
#include "state/rules/production.h"

namespace orv::Wheel {
namespace {

constexpr char kSource[] = "转盘";

int PickPrize() {
  const std::vector<int>& presets = DBase::SValue().presetWheelIndex;
  const int spins = Game().recNums.wheelTimes;
  if (spins >= 0 && spins < std::ssize(presets) && presets[spins] > 0) return presets[spins];
  OrderedMap<int, int> weights;
  for (const auto& [id, row] : DBase::allWheels()) weights[id] = row.weight;
  return FunctionScript::PickItemByWeight(weights);
}

const Rows<MHInfo>& ToysOfAnySeries() {
  const std::vector<int> series = FunctionScript::PickAvailableMHSeries(false);
  return DBase::AllMHs_Series()[AllExtension::GetRandom(series)];
}

void GiveHiddenToy() {
  const Rows<MHInfo>& toys = ToysOfAnySeries();
  const auto hidden = std::ranges::find(toys, 1, &MHInfo::special);
  if (hidden == toys.end()) return;
  EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut,
                            {.mhToy = {{(*hidden)->id, 1}}, .source = kSource});
}

void OpenTheBox() {
  const int toy = AllExtension::GetRandom(ToysOfAnySeries())->id;
  Game().ChangeMHNumber(toy, 1);
  EventManager::OnSendEvent(EventCode::ShowOpenBoxPopOut, {.boxIds = {toy}});
}

}  // namespace

const WheelInfo& BeginSpin(int forcedID) {
  using namespace UserAnalyticsSystem;
  const WheelInfo& prize = DBase::allWheels()[forcedID > 0 ? forcedID : PickPrize()];
  ++Game().recNums.wheelTimes;
  LogCyan("rollID: {0}", prize.id);
  Event(Event_TurnWheel, {{Property_id, prize.id}});
  return prize;
}

int Amount(const WheelInfo& prize) {
  switch (static_cast<ItemType>(prize.type)) {
    case ItemType::Coin:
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
      return OpenTheBox();
    default:
      return;
  }
}

}  // namespace orv::Wheel
