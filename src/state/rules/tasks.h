// Turns the game's counters into task progress, and hands out the tasks in order.
#pragma once

namespace orv {

// The values of TaskInfo::taskType, each with the target it is reported under.
namespace TaskType {
enum : int {
  BuildFacility = 1,   // The facility's row id.
  BuildHouse = 2,      // The series.
  HouseLevel = 3,      // The series.
  Recruit = 4,         // The staff class.
  Draws = 5,           // 0
  CollectedCoins = 7,  // 0; counts only while the task sits in a slot.
  TrainRuns = 8,       // 0
  Rating = 10,         // 0
  TimedBuilding = 12,  // The building's index.
  Travel = 14,         // 3
  OpenDIY = 15,        // 2
  Capsule = 16,        // 6
};
}  // namespace TaskType

namespace FunctionScript {

// `m_Number` is the figure as it now stands (1 for a single action), not an increment.
void TryFinishTask(int taskType, int taskTarget, int m_Number);
// The next task to put in a slot; 0 when none is left.
int FetchNewTask();

}  // namespace FunctionScript
}  // namespace orv
