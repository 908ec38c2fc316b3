/*
 * Keeps the live player state and the sums derived from it. Init resets the object and takes
 * starting values from the tables. LoadData replaces the saved records but leaves what Init built,
 * such as unlockedStars and startTime, so Init has to run first. Game() reaches the instance held
 * by the GameManager.
 */
#include "state/game_data.h"

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/log.h"
#include "core/time/game_time.h"
#include "engine/engine.h"
#include "state/game_manager.h"
#include "state/rules/checked.h"
#include "state/rules/items.h"
#include "state/rules/production.h"
#include "state/saved_data.h"

namespace orv {

GameData& Game() {
  return GameManager::Instance().gameData;
}

void GameData::Init() {
  *this = {};
  baseInfo.money = DBase::SValue().newGold;
  baseInfo.wheelTicket = 1;
  baseInfo.currentStarLvl = DBase::SValue().newStar;
  for (const auto& [staffClass, levels] : DBase::AllOHMans()) baseInfo.lootedOHMan[staffClass] = 0;

  for (const auto& [id, row] : DBase::allCollections()) {
    if (row.limit != 0) limitedCollections_.push_back(id);
  }
  for (const auto& [id, row] : DBase::allUnlockConditions()) {
    if (row.windowType <= 0) continue;
    // A second row for the same window is refused by emplace, and the throw stops Init instead of
    // letting the first row win silently.
    if (!unlockedStars.emplace(static_cast<WindowType>(row.windowType), TruncToInt(row.amount)).second) {
      throw TableError(Format("table UnlockCondition has two rows with windowType {0}", row.windowType));
    }
  }
  startTime = UtcNow();
}

void GameData::LoadData(SavedData d) {
  Log(Format("读取存档：版本{0}，金币{1}", d.versionID, d.baseInfo.money));
  baseInfo = std::move(d.baseInfo);
  modifier = d.modifier;
  progress = std::move(d.progress);
  recNums = std::move(d.recNums);
  dailyNums = std::move(d.dailyNums);

  // A save from before these features lacks their records.
  if (!progress.piggyBank) progress.piggyBank.emplace();
  if (!progress.collectorRateStruct) progress.collectorRateStruct.emplace();

  for (auto& [key, deadline] : progress.impromptuEvents) {
    if (key != Const::TEvent_ADEvent) deadline.SetDateTime();
  }
  // Needs the new baseInfo, since the totals are tallied from its lootedMH.
  CountToysBySeries();
}

void GameData::CountToysBySeries() {
  // Cleared first, so that a repeated call does not count the same toys twice.
  lootedMHByType.clear();
  for (const auto& [toy, count] : baseInfo.lootedMH) {
    int& copies = lootedMHByType[DBase::AllMHs()[toy].mhType];
    // Two toys of one series with 3 and 4 copies give 7; a sum too large for int is capped, not
    // wrapped.
    copies = SaturatingAdd(copies, count);
  }
}

int GameData::PlayTime() const {
  // The result is in seconds and totalTime in minutes: 2 minutes and a start 30 seconds ago give
  // 150. The max keeps a clock that was set back from lowering the total.
  const double sinceSave = std::max(0.0, (UtcNow() - startTime).TotalSeconds());
  return RoundToInt(baseInfo.totalTime * 60.0 + sinceSave);
}

int GameData::MaxTravelTimes() const {
  // The table's value is a floor, so a lower saved maximum has no effect.
  return std::max(DBase::SValue().defaultTravelTimes, progress.maxTravelTimes);
}

int GameData::CoinProduct_Deco() const {
  return FunctionScript::ApplyRatio(baseInfo.coinProduct_Deco, modifier.coinProduct_Deco_Ratio);
}

int GameData::TotalCoinProduct() const {
  return SaturatingAdd(CoinProduct_Deco(), FunctionScript::GetTotalRoomCoinProduct());
}

TimeSpan GameData::OffsetTime() const {
  // Kept in the clock service, so the reset in Init does not touch it.
  return Service<GameClock>().offset;
}

void GameData::SetOffsetTime(TimeSpan offset) {
  Service<GameClock>().offset = offset;
}

}  // namespace orv
