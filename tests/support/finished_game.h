#pragma once

// Plays a game on the shipped tables to its end, through the rules.

#include <algorithm>
#include <utility>

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "state/game_data.h"
#include "state/rules/tasks.h"
#include "state/rules/unlocks.h"

namespace orv {

inline void UnlockEverything() {
  ProgressInfo& progress = Game().progress;
  // The most hearts any series needs, as a player who has opened them all might hold; each change opens one.
  int hearts = 0;
  for (const auto& [id, row] : DBase::allSeriesUnlockConditions()) hearts = std::max(hearts, row.number);
  for (size_t change = 0; change < DBase::allSeriesUnlockConditions().size(); ++change)
    Game().ChangeHeart(std::exchange(hearts, 0));
  // Enough stars to open every gate, then back to none: the buildings and staff bring the real count.
  Game().SetCurrentStarLvl(1'000'000);
  Game().SetCurrentStarLvl(0);
  for (int index = 1; index <= TimedBuidingProgress::kCount; ++index) {
    FunctionScript::CheckUnlock(UnlockType::BuildingFinished, index);
  }
  while (const int task = FunctionScript::FetchNewTask()) {
    progress.finishedTask.push_back(progress.currentTask[0]);
    progress.SetCurrentTask(0, task);
  }
}

inline void GainEverything() {
  GameData& game = Game();
  for (const auto& [id, toy] : DBase::AllMHs()) {
    game.ChangeMHNumber(id, 1);
    game.ChangeBadgeNum(id, 3);
  }
  float stars = 0;  // what buying all of it would have brought
  // Only what is not built or hired yet, so that a game already under way can finish too.
  for (const auto& [series, levels] : DBase::AllRoomAccsByType()) {
    const auto& houses = game.baseInfo.builtHouse;
    const int built = houses.contains(series) ? houses.at(series).houseRoomLvl + 1 : 0;
    for (int level = built; level < std::ssize(levels); ++level) {
      game.BuildHouse(series);
      stars += levels[level]->starReward;
    }
  }
  for (const auto& [id, facility] : DBase::AllDecos()) {
    if (ValueOrZero(game.baseInfo.currentLeveldDeco, facility.type) >= id) continue;
    game.BuildDeco(facility.type, id);
    stars += facility.starlevel;
  }
  for (const auto& [staff, levels] : DBase::AllOHMans()) {
    for (int level = ValueOrZero(game.baseInfo.lootedOHMan, staff); level < std::ssize(levels); ++level) {
      game.ChangeOHMAn(staff, 1);
      stars += levels[level]->stargive;
    }
  }
  game.SetCurrentStarLvl(game.CurrentStarLvl() + RoundToInt(stars));
  for (const int type : DBase::allCollectionsByType().Keys()) game.ChangeCollectionShards(type, 1'000'000);
  for (const int famous : DBase::allFamous().Keys()) {
    if (!Contains(game.baseInfo.lootedFamousOhMan, famous)) game.GetFamousMan(famous);
  }
}

}  // namespace orv
