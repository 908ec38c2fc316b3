/*
 * Builds the string keys under which families of deadlines are stored, and reads or arms deadlines
 * by key. Reads go to the impromptuEvents of the player's progress, while arming goes through the
 * GameManager. TimeLeft builds on DueAt, so both give nothing for a key that is not armed. Code
 * that arms a deadline and code that asks about it must build the key in the same way, or the
 * look-up finds nothing.
 */
#include "state/rules/deadlines.h"

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/helpers/containers.h"
#include "core/time/game_time.h"
#include "engine/base/format.h"
#include "state/features/timed_buildings.h"
#include "state/game_manager.h"
#include "state/rules/schedule.h"

namespace orv::Deadline {

std::string TravelKey(int destination) {
  return Format("{0}_{1}", Const::TEvent_TravelFinish, destination);
}

std::string GachaKey(int machine) {
  return Format("{0}_{1}", Const::TEvent_GachaCountDown, machine);
}

std::string TimedBuildingKey(int buildingIndex) {
  return Const::TEvent_TimedBuildingCounter + std::to_string(buildingIndex);
}

std::string BuyerKey(int slot) {
  return Const::TEvent_RefreshBuyer + std::to_string(slot);
}

std::string UnlistKey(int slot) {
  return Const::TEvent_UnlistSellingBid + std::to_string(slot);
}

bool IsArmed(std::string_view key) {
  return Game().progress.impromptuEvents.contains(key);
}

std::optional<DateTime> DueAt(std::string_view key) {
  const FixTimeEvent* deadline = Game().progress.impromptuEvents.Find(key);
  if (!deadline) return std::nullopt;
  return deadline->dl_TriggerTime;
}

std::optional<TimeSpan> TimeLeft(std::string_view key) {
  const std::optional<DateTime> due = DueAt(key);
  if (!due) return std::nullopt;
  return *due - FunctionScript::GetCurrentTime();
}

void ArmIn(std::string_view key, TimeSpan wait) {
  GameManager::Instance().SetDeadLine(key, FunctionScript::GetCurrentTime() + wait);
}

void ResumeFamousVisits() {
  constexpr int kFamousHouse = 7;
  const bool isAnyoneLeft = Game().baseInfo.lootedFamousOhMan.size() < DBase::allFamous().size();
  // A visit is under way while its deadline runs or while the train button is on screen. Testing
  // only the deadline would schedule a second visitor beside one who is still waiting.
  const bool isUnderWay =
      IsArmed(Const::TEvent_FamousEvent) || Contains(Game().progress.onScreenBtns, OnScreenDynamicBtn::Train);
  if (TimedBuildings::IsBuilt(kFamousHouse) && isAnyoneLeft && !isUnderWay) Schedule::NextFamousVisit();
}

}  // namespace orv::Deadline
