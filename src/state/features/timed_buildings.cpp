#include "state/features/timed_buildings.h"

#include "core/config/dbase.h"
#include "state/game_data.h"
#include "state/rules/deadlines.h"

namespace orv {

int TimedBuildings::Price(const TimedBuildingInfo& building) {
  return TruncToInt(building.price);
}

const TimedBuildingInfo* TimedBuildings::MissingPrerequisite(const TimedBuildingInfo& building) {
  const int needed = building.needBuilding;
  if (needed <= 0) return nullptr;
  const auto& saved = Game().progress.timedBuildingProgress;
  const bool stands = saved.contains(needed) && saved.at(needed).buildingStat == TimedBuidingState::Built;
  return stands ? nullptr : &DBase::allTimedBuildings()[needed];
}

bool TimedBuildings::Pay(const TimedBuildingInfo& building) {
  if (Game().Money() < Price(building)) return false;
  Game().ChangeMoney(-Price(building), "建造时间建筑");
  return true;
}

void TimedBuildings::Hurry(int buildingIndex) {
  const std::string key = Deadline::TimedBuildingKey(buildingIndex);
  if (!Deadline::IsArmed(key)) return;
  FixTimeEvent& deadline = Game().progress.impromptuEvents[key];
  deadline.dl_TriggerTime = deadline.dl_TriggerTime.AddSeconds(-60.0 * kMinutesPerVideo);
  deadline.SetStr();
}

}  // namespace orv
