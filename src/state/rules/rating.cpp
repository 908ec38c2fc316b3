/*
 * Scores rooms, badges, toys and the rest from the shared game data and the rating tables, then
 * adds them up into the collector's total. StartRate fills the four parts before it calls
 * CalculateTotal, which only reads them, and then announces the result. Slot 0 of each score array
 * holds the sum of the other slots, so SumIntoFirst has to run after those are set. LevelUp is a
 * separate step and does not check the score itself.
 */
#include "state/rules/rating.h"

#include <numeric>

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/weighted_pick.h"
#include "core/log.h"
#include "core/services/user_analytics_system.h"
#include "engine/base/dice.h"
#include "state/game_data.h"
#include "state/rules/gallery.h"

namespace orv {
namespace {

// Rows of the rating criteria.
enum Criterion {
  kBadge = 2,
  kBadgeSeries = 3,
  kToySeries = 4,
  // Qualities 1 to 5 use rows 5 to 9 in turn, so these rows must stay consecutive.
  kToyOfQuality1 = 5,
  kFamousVisitor = 10,
  kFacility = 11,
  kFirstBadRemark = 12,
  kFirstGoodRemark = 18,
};
// Bad remarks are drawn from rows 12 to 17 and good ones from 18 to 23.
constexpr int kRemarksAPool = 6;

int Points(int criterion, int64_t count) {
  return ClampToInt(count * DBase::allRateConditions()[criterion].number);
}

int CountWholeSeries(const OrderedMap<int, int>& held) {
  return static_cast<int>(std::ranges::count_if(DBase::AllMHs_Series().Keys(), [&](int series) {
    return FunctionScript::HoldsWholeSeries(series, held);
  }));
}

template <size_t N>
void SumIntoFirst(std::array<int, N>& scores) {
  // The sum starts at the second slot, so an earlier total in the first is not counted again.
  scores[0] = ClampToInt(std::accumulate(scores.begin() + 1, scores.end(), int64_t{0}));
}

// Returns the remark's points. A row without a name is no remark at all.
int DrawRemark(int firstRow, std::string& name) {
  OrderedMap<int, float> weights;
  for (int id = firstRow; id < firstRow + kRemarksAPool; ++id)
    weights[id] = DBase::allRateConditions()[id].chance;
  const RateConditionInfo& remark = DBase::allRateConditions()[FunctionScript::PickItemByWeight(weights)];
  name = remark.name;
  return name.empty() ? 0 : Random().Range(remark.range.at(0), remark.range.at(1));
}

}  // namespace

namespace FunctionScript {

int GetRoomRate(const HouseInfo& houseInfo) {
  // Points are truncated one by one before adding: 2.7 for the room and 2.7 for a toy make 4, not
  // 5.
  int points = TruncToInt(DBase::AllRoomAccsByType()[houseInfo.type].at(houseInfo.houseRoomLvl)->point);
  for (const int toy : houseInfo.shownMH) {
    if (toy != 0) points += TruncToInt(DBase::AllMHs()[toy].point);
  }
  return points;
}

int GetTotalRoomRate() {
  int points = 0;
  for (const auto& [type, house] : Game().baseInfo.builtHouse) points += GetRoomRate(house);
  return points;
}

std::array<int, 7> GetToyRate() {
  const auto& toys = Game().baseInfo.lootedMH;
  std::array<int, 7> scores{0, Points(kToySeries, CountWholeSeries(toys))};
  for (const auto& [id, count] : toys) {
    const int grade = DBase::AllMHs()[id].quality - 1;
    // Slot 1 is for whole series, so qualities start at slot 2: quality 3 adds the points of row 7
    // to slot 4. A toy counts once, however many copies are held.
    scores.at(2 + grade) += Points(kToyOfQuality1 + grade, 1);
  }
  SumIntoFirst(scores);
  return scores;
}

std::array<int, 3> GetBadgeRate() {
  const auto& badges = Game().baseInfo.lootedBadge;
  // The size of the map counts different badges, not copies.
  std::array scores{0, Points(kBadgeSeries, CountWholeSeries(badges)), Points(kBadge, std::ssize(badges))};
  SumIntoFirst(scores);
  return scores;
}

OtherRateStruct GetOtherRate() {
  OtherRateStruct other;
  other.rate = {0, Points(kFacility, Game().recNums.buildFacilityTimes),
                Points(kFamousVisitor, std::ssize(Game().baseInfo.lootedFamousOhMan)),
                DrawRemark(kFirstBadRemark, other.negStr), DrawRemark(kFirstGoodRemark, other.posStr)};
  SumIntoFirst(other.rate);
  return other;
}

}  // namespace FunctionScript

void CollectorRateStruct::StartRate() {
  // The top level has no next row, and the log below reads that row for the score to reach.
  if (level >= kTopLevel) return LogCyan("已到最高级的评级");
  roomScore = FunctionScript::GetTotalRoomRate();
  badgeScore = FunctionScript::GetBadgeRate();
  toyScore = FunctionScript::GetToyRate();
  otherScore = FunctionScript::GetOtherRate();
  CalculateTotal();
  LogCyan("当前得分{0},房屋得分{1},徽章得分{2},玩偶得分{3},其他得分{4},标准评分{5}", totalScore, roomScore,
          badgeScore[0], toyScore[0], otherScore.rate[0], DBase::allRates()[level + 1].point);
  EventManager::OnSendEvent(EventCode::UpdateCollectorRate_UI);
}

void CollectorRateStruct::CalculateTotal() {
  // Widening the first term makes the whole sum 64-bit, so it can't overflow before the clamp.
  totalScore = ClampToInt(int64_t{roomScore} + badgeScore[0] + toyScore[0] + otherScore.rate[0]);
}

void CollectorRateStruct::LevelUp() {
  using namespace UserAnalyticsSystem;
  if (level >= kTopLevel) return LogCheck("收藏家等级已经是最高级");
  LogCyan("收藏家等级提升，从{0}提升到{1}", DBase::allRates()[level].rateName,
          DBase::allRates()[level + 1].rateName);
  // Raised only after the log has read the old and new names, and before the event, which reports
  // the new level.
  ++level;
  Event(Event_collector_rate, {{Property_level, level}});
}

}  // namespace orv
