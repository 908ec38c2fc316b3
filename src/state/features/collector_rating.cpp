/*
 * Charges a fee to have the park scored, raises the level when the total reaches a mark lowered by
 * stars, and turns the margin into a rank and a reward. All of it works on one saved record: Rate
 * updates it, then Rank and Reward read the level and total left there, so they belong after a
 * Rate that returned true. BeginOffer arms the deadline that ends a visit, and EndOffer arms the
 * one for the next visit.
 */
#include "state/features/collector_rating.h"

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/helpers/text_helpers.h"
#include "core/log.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "state/rules/screen_buttons.h"
#include "state/rules/tasks.h"

namespace orv::CollectorRating {
namespace {

using AllExtension::ToText;

constexpr char kSource[] = "评级";
constexpr float kBestMultiplier = 1.5f;

struct PassMark {
  float minimum;  // the standard, lowered by the player's stars
  float standard;
};

CollectorRateStruct& Record() {
  return *Game().progress.collectorRateStruct;
}

PassMark MarkOf(int level) {
  const float standard = DBase::allRates()[level].point;
  return {standard - DBase::SValue().ratePointReduce * static_cast<float>(Game().CurrentStarLvl()), standard};
}

// Falls in a straight line as the rank number grows: rank 100 gives 1, rank 50 gives 1.25 and rank
// 1 gives 1.495.
float MultiplierOf(int rank) {
  return Lerp(kBestMultiplier, 1.0f, static_cast<float>(rank) / kLastRank);
}

}  // namespace

bool IsTopLevel() {
  return Record().level >= std::ssize(DBase::allRates());
}

int Price() {
  return DBase::allRates()[Record().level].price;
}

// False has two meanings: at the top level nothing is charged, but after a failed verdict the fee
// is already spent.
bool Rate() {
  if (IsTopLevel()) return false;
  CollectorRateStruct& record = Record();
  Game().ChangeMoney(-Price(), kSource);
  record.StartRate();
  FunctionScript::TryFinishTask(TaskType::Rating, 0, 1);
  // The verdict is on the level above the one held, so the mark is taken before LevelUp; the fee
  // came from the present level's row.
  const auto [minimum, standard] = MarkOf(record.level + 1);
  LogCyan("当前得分{0},最低评分{1},标准评分{2}", record.totalScore, ToText(minimum), ToText(standard));
  if (minimum > static_cast<float>(record.totalScore)) return false;
  record.LevelUp();
  return true;
}

int Rank() {
  const auto [minimum, standard] = MarkOf(Record().level);
  // Without stars the two marks coincide, and the division below would be by zero.
  if (standard == minimum) return kBestRank;
  const float t = (static_cast<float>(Record().totalScore) - minimum) / (standard - minimum);
  // With marks of 80 and 100, a total of 90 gives t = 0.5, then 50.5, cut to rank 50.
  return TruncToInt(Lerp<float>(kLastRank, kBestRank, t));
}

CollectReward2Args Reward() {
  const float multiplier = MultiplierOf(Rank());
  const RateInfo& level = DBase::allRates()[Record().level];
  CollectReward2Args reward{.source = kSource};
  // The two lists run in parallel; at() throws if the amounts are fewer than the items.
  for (size_t i = 0; i < level.rewardItems.size(); ++i)
    reward.rewardItems[static_cast<ItemType>(level.rewardItems[i])] =
        RoundToInt(multiplier * level.rewardNums.at(i));
  return reward;
}

void SendReward() {
  const int rank = Rank();
  LogCyan("名次{0}，乘数{1}", rank, ToText(MultiplierOf(rank)));
  EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut, Reward());
}

void BeginOffer() {
  Deadline::ArmIn(Const::TEvent_DeactiveRate, TimeSpan::FromMinutes(DBase::SValue().RateTime));
  ShowScreenButton(OnScreenDynamicBtn::Rate);
  GameManager::Instance().tutorialManager->ResumePutOffSection(kRatingTutorial);
}

void EndOffer() {
  // Removed first, so that an offer ended early leaves no deadline behind to end it again.
  GameManager::Instance().RemoveDeadLine(Const::TEvent_DeactiveRate);
  Deadline::ArmIn(Const::TEvent_ActiveRate, TimeSpan::FromMinutes(DBase::SValue().RateRefreshTime));
  HideScreenButton(OnScreenDynamicBtn::Rate);
}

}  // namespace orv::CollectorRating
