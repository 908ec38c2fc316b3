/*
 * Maps each achievement type to a small function that reads its figure from the live game state,
 * then compares that figure with the target of the type's current level. Init has to fill the map
 * first, since until then no type counts as claimable. CheckAchieves lights the red dot, and
 * ProgressAchievement moves a type on to its next level.
 */
#include "state/rules/achievement_system.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "engine/engine.h"
#include "state/game_data.h"
#include "state/rules/checked.h"

namespace orv {
namespace {

using Counter = std::function<int()>;

struct AchievementCounters {
  OrderedMap<int, Counter> byType;
};

// Captures which field to read, not its value, so each call sees the current figure.
Counter Lifetime(int RecordingNums::*figure) {
  return [figure] { return Game().recNums.*figure; };
}

// Counts entries, not copies: three of one toy in lootedMH count as one. The figure can fall,
// because an entry goes when its count reaches zero.
template <class Container>
Counter Held(Container BaseInfo::*things) {
  return [things] { return static_cast<int>((Game().baseInfo.*things).size()); };
}

// No type 23 exists, and a type without a counter here can never be claimed.
OrderedMap<int, Counter> InitAchieveFuncs() {
  using namespace AchieveType;
  return {
      {Draws, Lifetime(&RecordingNums::totalDrawedTimes)},
      {Houses, Held(&BaseInfo::builtHouse)},
      {HouseUpgrades, Lifetime(&RecordingNums::buildLevelUpTimes)},
      {DistinctToys, Held(&BaseInfo::lootedMH)},
      {Travels, Lifetime(&RecordingNums::travelTimes)},
      {Days, Lifetime(&RecordingNums::loggedDays)},
      {CollectionUpgrades, Lifetime(&RecordingNums::upgradeCollections)},
      {BalloonTaps, Lifetime(&RecordingNums::ballonClickedTimes)},
      {Ads, Lifetime(&RecordingNums::adTimes)},
      {Recruits, Lifetime(&RecordingNums::ohManRecruitTimes)},
      {RandomEvents, Lifetime(&RecordingNums::ohManEventTimes)},
      {DealerBoxes, Lifetime(&RecordingNums::fashionManBoughtTimes)},
      {Capsules, Lifetime(&RecordingNums::gachaBoughTimes)},
      {AssembledToys, Held(&BaseInfo::lootedAssembledMhs)},
      {TrainRuns, Lifetime(&RecordingNums::trainTicketTimes)},
      {CoinBubbles, Lifetime(&RecordingNums::ohManBubbleTimes_Coin)},
      {CompleteSeries, [] { return static_cast<int>(Game().recNums.finishCollectMHTyps.size()); }},
      {MerchantTrades, Lifetime(&RecordingNums::merchantPurchase)},
      {FamousVisitors, Held(&BaseInfo::lootedFamousOhMan)},
      {FactoryRuns, Lifetime(&RecordingNums::DIYBootTimes)},
      {DistinctBadges, Held(&BaseInfo::lootedBadge)},
      {PiggyBankTaps, Lifetime(&RecordingNums::piggyBankClickTimes)},
      {LuckBubbles, Lifetime(&RecordingNums::ohManBubbleTimes_OhGas)},
  };
}

}  // namespace

const OrderedMap<int, Counter>& AchievementSystem::achieveNumFuncs() {
  return Service<AchievementCounters>().byType;
}

void AchievementSystem::Init() {
  Service<AchievementCounters>().byType = InitAchieveFuncs();
}

bool AchievementSystem::IsClaimable(int type) {
  const ProgressInfo& progress = Game().progress;
  // Both maps must know the type, which also makes the at() call below certain to find its
  // counter.
  if (!achieveNumFuncs().contains(type) || !DBase::AllAchieves().contains(type)) return false;
  if (Contains(progress.finishedAchieveType, type)) return false;
  // A type that has never advanced has no entry in AchievementProgress and reads as level 0.
  const auto* row =
      CheckedLevel(DBase::AllAchieves(), type, ValueOrZero(progress.AchievementProgress, type), "成就");
  return row && achieveNumFuncs().at(type)() >= row->number;
}

void AchievementSystem::CheckAchieves(int type) {
  if (IsClaimable(type)) Game().progress.ChangeRedDotHint(WindowType::Achievement);
}

void GameData::ProgressAchievement(int type) {
  const Rows<AchievInfo>* levels = CheckedRow(DBase::AllAchieves(), type, "成就");
  if (!levels) return;
  // Creates the entry at 0 when the type has not advanced before.
  int& level = progress.AchievementProgress[type];
  // With three levels the index goes 0, 1, 2; the next call leaves it at 2 and marks the type
  // finished. The signed size matters, as an empty list gives -1 and finishes at once instead of
  // wrapping round.
  if (level >= std::ssize(*levels) - 1) {
    AddOnce(progress.finishedAchieveType, type);
  } else {
    ++level;
  }
}

}  // namespace orv
