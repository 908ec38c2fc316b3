/*
 * Works out coin and ticket income from the built houses, fills the piggy bank, and sizes the
 * rewards that follow income. Each house adds the yield of its room level to that of the toys on
 * show, and the ticket total in turn sets the advertisement offer. Bonus ratios come from the
 * shared modifier.
 */
#include "state/rules/production.h"

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/persistence/player_prefs_manager.h"
#include "core/time/game_time.h"
#include "engine/base/dice.h"
#include "state/game_data.h"
#include "state/rules/checked.h"
#include "state/rules/items.h"

namespace orv {
namespace {

constexpr int kCoinBubble = 1;
constexpr int kPlaysACoinBubble = 5;

// The advertisement pays three train runs at first, and past 100 tickets a run grows only by the square root.
constexpr float kAdTrainRuns = 3;
constexpr float kAdCurveTickets = 600;
constexpr float kAdCurveProduction = 400;

// The member pointers choose the yield to add up, so coins and tickets share one walk. A 0 in
// shownMH is skipped because it names no toy.
float RoomAndToys(const HouseInfo& house, float MHRoomInfo::*ofRoom, float MHInfo::*ofToy) {
  float sum = DBase::AllRoomAccsByType()[house.type].at(house.houseRoomLvl)->*ofRoom;
  for (const int toy : house.shownMH) {
    if (toy != 0) sum += DBase::AllMHs()[toy].*ofToy;
  }
  return sum;
}

int SumOverHouses(int (HouseInfo::*product)() const) {
  int64_t sum = 0;
  for (const auto& [type, house] : Game().baseInfo.builtHouse) sum += (house.*product)();
  return ClampToInt(sum);
}

void Save(PiggyBankStrut& bank, int periods) {
  const SValue& values = DBase::SValue();
  // Savings above the limit are lost: with a limit of 500, 480 stored and 2 periods of 30 make
  // 540, and 500 is kept.
  const int64_t stored = bank.storeMoney + int64_t{periods} * TruncToInt(values.piggyBankAmount);
  bank.storeMoney = std::max(0, std::min(ClampToInt(stored), values.piggyBankMaxLimit));
}

}  // namespace

int HouseInfo::GetCoinProduct() const {
  // Rounding happens house by house, so two houses at 10.4 make 20 in the park's total, not 21.
  return FunctionScript::ApplyRatio(RoomAndToys(*this, &MHRoomInfo::roomGold, &MHInfo::gold),
                                    Game().modifier.coinProduct_House_Ratio);
}

int HouseInfo::GetMHTicketProduct() const {
  return RoundToInt(RoomAndToys(*this, &MHRoomInfo::roomTicket, &MHInfo::ticket));
}

void PiggyBankStrut::SingleCountReward() {
  Save(*this, 1);
}

void PiggyBankStrut::OffLineReward(int offlineSecs) {
  if (!isUnlock) return;
  const SValue& values = DBase::SValue();
  const int mostPeriods = TruncToInt(static_cast<float>(values.piggyBankMaxLimit) / values.piggyBankCD);
  // A negative time away counts as no periods.
  Save(*this,
       std::max(0, std::min(TruncToInt(static_cast<float>(offlineSecs) / values.piggyBankCD), mostPeriods)));
  EventManager::OnSendEvent(EventCode::UpdatePiggyBank);
}

namespace FunctionScript {

int GetTotalRoomCoinProduct() {
  return SumOverHouses(&HouseInfo::GetCoinProduct);
}

int GetTotalRoomMhTicketProduct() {
  return SaturatingAdd(Game().modifier.trainTicket, SumOverHouses(&HouseInfo::GetMHTicketProduct));
}

float GetProductPeriod() {
  // A negative ratio shortens the period: 60 seconds at -0.2 become 48. GetRewardCoinPerSec
  // divides by this, so the ratio must stay above -1.
  return static_cast<float>(DBase::SValue().goldCD) * (1 + Game().modifier.coinPerMinTime_Ratio);
}

float GetTrainCD() {
  return static_cast<float>(DBase::SValue().trainCD) * (1 + Game().modifier.trainCD_Ratio);
}

float GetRewardCoinPerSec() {
  return static_cast<float>(Game().TotalCoinProduct()) / GetProductPeriod();
}

int GetOfflineTimeToInt(TimeType type) {
  const DateTime lastSave = PlayerPrefsManager::GetLastTime();
  Log("上一次在线时间" + lastSave.ToString());
  const TimeSpan away = GetCurrentTime() - lastSave;
  if (type == TimeType::Hour) return TruncToInt(away.TotalHours());
  return TruncToInt(type == TimeType::Second ? away.TotalSeconds() : away.TotalMinutes());
}

int GetOfflineCoins(int awaySeconds) {
  const SValue& values = DBase::SValue();
  // Clamping comes before the threshold test. With a start of 60 and a maximum of 7200, 9000
  // seconds count as 7200 and 59 earn nothing.
  const int counted = std::clamp(awaySeconds, 0, values.OfflineMax);
  if (counted < values.OfflineStart) return 0;
  return RoundToInt(values.offlineGoldRatio * static_cast<float>(counted) * GetRewardCoinPerSec());
}

int GetAPopOutADTicket() {
  const auto perRun = static_cast<float>(GetTotalRoomMhTicketProduct());
  // The smaller figure wins. Both give 300 at 100 tickets a run; at 400 the line gives 1200 and
  // the curve 600, so 600 is offered.
  return RoundToInt(
      std::min(kAdTrainRuns * perRun, kAdCurveTickets * std::sqrt(perRun / kAdCurveProduction)));
}

int GetPlayNum() {
  const BubbleInfo& bubble = DBase::allOhManBubbles()[kCoinBubble];
  const auto base = static_cast<float>(Random().Range(bubble.amount.at(0), bubble.amount.at(1)));
  const auto stars = static_cast<float>(std::max(Game().CurrentStarLvl(), 1));
  // The division drops the remainder: multiplier 2, 3 stars and a base of 7 make 13, and 13 / 5
  // pays 2. A total below 5 would pay nothing, hence the minimum of 1.
  return std::max(1, RoundToInt(bubble.multiplier * stars + base) / kPlaysACoinBubble);
}

}  // namespace FunctionScript
}  // namespace orv
