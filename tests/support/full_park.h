#pragma once

#include <map>

#include "tests/support/finished_game.h"

namespace orv {

// Makes the saved state that of a park with everything built, and a toy in every slot.
inline void FillPark() {
  UnlockEverything();
  GainEverything();
  for (int index = 1; index <= TimedBuidingProgress::kCount; ++index) {
    Game().progress.timedBuildingProgress[index] = {index, TimedBuidingState::Built};
  }
  std::map<int, int> usedSlots;
  for (const auto& [id, toy] : DBase::AllMHs()) {
    if (int& slot = usedSlots[toy.mhType]; slot < HouseInfo::kSlots)
      Game().PutMHInHouse(toy.mhType, slot++, id);
  }
}

}  // namespace orv
