/*
 * Takes a timed building from purchase to opening. After MissingPrerequisite and Pay, StartWork
 * records the Building state and arms a deadline, Hurry pulls that deadline closer, and FinishWork
 * records Built and opens what depends on it. The state is saved under the building's index, and
 * the deadline under a key made from the same index. StartWork and FinishWork do not check the
 * earlier steps; the caller keeps the order.
 */
#include "state/features/timed_buildings.h"

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/events/event_manager.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "core/services/user_analytics_system.h"
#include "engine/base/format.h"
#include "state/game_data.h"
#include "state/rules/deadlines.h"
#include "state/rules/payments.h"
#include "state/rules/tasks.h"
#include "state/rules/unlocks.h"

namespace orv {

int TimedBuildings::Price(const TimedBuildingInfo& building) {
  return TruncToInt(building.price);
}

bool TimedBuildings::IsBuilt(int buildingIndex) {
  return ValueOrZero(Game().progress.timedBuildingProgress, buildingIndex).buildingStat ==
         TimedBuidingState::Built;
}

const TimedBuildingInfo* TimedBuildings::MissingPrerequisite(const TimedBuildingInfo& building) {
  // An index of 0 or below means that nothing is needed. Only the direct prerequisite is looked
  // at, not what that one needs in turn.
  const int needed = building.needBuilding;
  return needed <= 0 || IsBuilt(needed) ? nullptr : &DBase::allTimedBuildings()[needed];
}

bool TimedBuildings::Pay(const TimedBuildingInfo& building) {
  return Payments::TrySpendCoins(Price(building), "建造时间建筑");
}

namespace {

constexpr int kStaffHouse = 1;
constexpr int kFamousHouse = 7;

}  // namespace

TimedBuidingState& TimedBuildings::SavedStat(int buildingIndex) {
  TimedBuidingProgress& progress = Game().progress.timedBuildingProgress[buildingIndex];
  // Written on each call, because a record just made by the lookup does not hold its index yet.
  progress.buildingIndex = buildingIndex;
  return progress.buildingStat;
}

void TimedBuildings::StartWork(int buildingIndex) {
  using namespace UserAnalyticsSystem;
  SavedStat(buildingIndex) = TimedBuidingState::Building;
  Deadline::ArmIn(Deadline::TimedBuildingKey(buildingIndex),
                  TimeSpan::FromSeconds(DBase::allTimedBuildings()[buildingIndex].buildTime));
  Event(Event_Build_TimeBuiding, {{Property_id, buildingIndex}});
  FunctionScript::TryFinishTask(TaskType::TimedBuilding, buildingIndex, 1);
}

void TimedBuildings::FinishWork(int buildingIndex) {
  using namespace UserAnalyticsSystem;
  SavedStat(buildingIndex) = TimedBuidingState::Built;
  // Built is stored first, so that IsBuilt already answers true while the unlocks are checked.
  FunctionScript::CheckUnlock(UnlockType::BuildingFinished, buildingIndex);
  if (buildingIndex == kStaffHouse) Game().progress.UnlockWindow(WindowType::OhManWindow);
  if (buildingIndex == kFamousHouse) Deadline::ArmIn(Const::TEvent_FamousEvent, {});
  Event(Event_Finish_TimeBuiding, {{Property_id, buildingIndex}});
  EventManager::OnSendEvent(EventCode::TopHintMsg_UI,
                            Format(AllExtension::ToLocal("{0}建造完成"),
                                   AllExtension::ToLocal(DBase::allTimedBuildings()[buildingIndex].name)));
}

void TimedBuildings::Hurry(int buildingIndex) {
  const std::string key = Deadline::TimedBuildingKey(buildingIndex);
  // Without this test the lookup below would add an empty deadline for a building that is not
  // under way.
  if (!Deadline::IsArmed(key)) return;
  FixTimeEvent& deadline = Game().progress.impromptuEvents[key];
  // Takes 600 seconds off; with 8 minutes left the trigger lands 2 minutes in the past. SetStr
  // comes afterwards, to work from the new time.
  deadline.dl_TriggerTime = deadline.dl_TriggerTime.AddSeconds(-60.0 * kMinutesPerVideo);
  deadline.SetStr();
}

}  // namespace orv
