/*
 * Filters one series' table list down to the toys the player owns, and further to those not in the
 * house's shownMH.
 */
#include "state/features/toy_display.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "state/game_data.h"

namespace orv::ToyDisplay {

std::vector<const MHInfo*> Owned(int series) {
  // A copy, so that erasing leaves the table untouched.
  std::vector<const MHInfo*> toys = DBase::AllMHs_Series()[series];
  std::erase_if(toys, [](const MHInfo* toy) { return !Game().baseInfo.lootedMH.contains(toy->id); });
  return toys;
}

std::vector<const MHInfo*> OffDisplay(int series) {
  const std::vector<int>& shown = Game().baseInfo.builtHouse.at(series).shownMH;
  std::vector<const MHInfo*> toys = Owned(series);
  std::erase_if(toys, [&](const MHInfo* toy) { return Contains(shown, toy->id); });
  return toys;
}

}  // namespace orv::ToyDisplay
