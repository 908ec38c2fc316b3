/*
 * Turns reported figures into task progress and picks the next task to hand out. SetTaskDetector
 * builds the index taskByTypes from the table, filing each task not yet claimable under its type
 * and target. TryFinishTask looks its key up there, so only indexed tasks react, and completing
 * one takes it out of the index. FetchNewTask ignores the index and goes by the finished and
 * current lists alone.
 */
#include "state/rules/tasks.h"

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/containers.h"
#include "core/log.h"
#include "core/services/user_analytics_system.h"
#include "state/game_data.h"
#include "state/rules/unlocks.h"

namespace orv {
namespace {

std::string TaskKey(int taskType, int taskTarget) {
  return Format("{0}_{1}", taskType, taskTarget);
}

// `watching` refers into taskByTypes, so the key may go only after its last use. The UI event is
// sent only for a task that sits in a slot.
void CompleteTask(ProgressInfo& progress, const std::string& key, int id) {
  AddOnce(progress.TaskReadyToClaimed, id);
  progress.taskProgress.erase(id);
  std::vector<int>& watching = progress.taskByTypes[key];
  std::erase(watching, id);
  if (watching.empty()) progress.taskByTypes.erase(key);
  if (Contains(progress.currentTask, id)) EventManager::OnSendEvent(EventCode::UpdateTask_UI, true);
}

}  // namespace

void ProgressInfo::SetTaskDetector() {
  taskByTypes.clear();
  for (const auto& [id, task] : DBase::AllTasks()) {
    if (!Contains(TaskReadyToClaimed, id)) taskByTypes[TaskKey(task.taskType, task.taskTarget)].push_back(id);
  }
}

void ProgressInfo::SetCurrentTask(int orderIndex, int taskIndex, bool isCheckUnlock) {
  if (orderIndex < 0 || orderIndex >= std::ssize(currentTask)) return LogCheck("没有任务栏位{0}", orderIndex);
  currentTask[orderIndex] = taskIndex;
  if (isCheckUnlock) FunctionScript::CheckUnlock(UnlockType::TaskInSlot, taskIndex);
  // Keeps a figure that was reported before the task got its slot.
  taskProgress.try_emplace(taskIndex, 0);
}

void FunctionScript::TryFinishTask(int taskType, int taskTarget, int m_Number) {
  ProgressInfo& progress = Game().progress;
  const std::string key = TaskKey(taskType, taskTarget);
  // CompleteTask shrinks the stored list, and may drop its key, while this loop runs, so the loop
  // must not walk that list itself.
  for (const int id : ValueOrZero(progress.taskByTypes, key)) {
    if (taskType == TaskType::CollectedCoins && !Contains(progress.currentTask, id)) continue;
    // With a value of 10, a report of 9 replaces the stored figure, while 10 or 12 completes the
    // task.
    if (m_Number < DBase::AllTasks()[id].value) {
      progress.taskProgress[id] = m_Number;
    } else {
      CompleteTask(progress, key, id);
    }
  }
}

int FunctionScript::FetchNewTask() {
  using namespace UserAnalyticsSystem;
  ProgressInfo& progress = Game().progress;
  for (const auto& [level, tasks] : DBase::AllTasksByLvls()) {
    if (Contains(progress.finishedTaskLvls, level)) continue;
    for (const TaskInfo* task : tasks) {
      if (Contains(progress.finishedTask, task->id) || Contains(progress.currentTask, task->id)) continue;
      UserSet({{Property_User_maxtasklv, task->lv}, {Property_User_newesttask, task->id}});
      return task->id;
    }
    // Reached once each task of the level is finished or in a slot; later calls then skip the
    // level.
    progress.finishedTaskLvls.push_back(level);
  }
  return 0;
}

}  // namespace orv
