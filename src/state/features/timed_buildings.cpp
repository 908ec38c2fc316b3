#include "state/features/timed_buildings.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "state/game_data.h"
#include "state/rules/deadlines.h"
#include "state/rules/payments.h"

namespace orv {

int TimedBuildings::Price(const TimedBuildingInfo& building) {
  return TruncToInt(building.price);
}

bool TimedBuildings::IsBuilt(int buildingIndex) {
  return ValueOrZero(Game().progress.timedBuildingProgress, buildingIndex).buildingStat ==
         TimedBuidingState::Built;
}

const TimedBuildingInfo* TimedBuildings::MissingPrerequisite(const TimedBuildingInfo& building) {
  const int needed = building.needBuilding;
  return needed <= 0 || IsBuilt(needed) ? nullptr : &DBase::allTimedBuildings()[needed];
}

bool TimedBuildings::Pay(const TimedBuildingInfo& building) {
  return Payments::TrySpendCoins(Price(building), "建造时间建筑");
}

void TimedBuildings::Hurry(int buildingIndex) {
  const std::string key = Deadline::TimedBuildingKey(buildingIndex);
  if (!Deadline::IsArmed(key)) return;
  FixTimeEvent& deadline = Game().progress.impromptuEvents[key];
  deadline.dl_TriggerTime = deadline.dl_TriggerTime.AddSeconds(-60.0 * kMinutesPerVideo);
  deadline.SetStr();
}

}  // namespace orv
