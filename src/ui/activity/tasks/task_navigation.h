#pragma once

namespace orv {

struct TaskInfo;

// Takes the player to the place or window where a task is done. False when the task names no known place.
bool GoToTask(const TaskInfo& task);

}  // namespace orv
