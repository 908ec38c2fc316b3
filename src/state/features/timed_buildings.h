#pragma once

// What a timed building costs and waits for, and how its construction is hurried.

namespace orv {

struct TimedBuildingInfo;
enum class TimedBuidingState;

namespace TimedBuildings {

inline constexpr int kMinutesPerVideo = 10;

int Price(const TimedBuildingInfo& building);
bool IsBuilt(int buildingIndex);
// The saved state of a building, made on first use.
TimedBuidingState& SavedStat(int buildingIndex);
// The building that must be finished first; null when there is none or it stands.
const TimedBuildingInfo* MissingPrerequisite(const TimedBuildingInfo& building);
// Takes the price. False, and nothing changes, when the coins are short.
bool Pay(const TimedBuildingInfo& building);
// Starts the work on a building that is paid for, and counts it for the tasks.
void StartWork(int buildingIndex);
// The time is up: the building stands and opens what it opens. The park shows it afterwards.
void FinishWork(int buildingIndex);
// The reward of one video. Does nothing unless the building is under construction.
void Hurry(int buildingIndex);

}  // namespace TimedBuildings

}  // namespace orv
