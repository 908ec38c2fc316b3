/*
 * Looks up the tasks whose ids sit in the saved currentTask list, and carries out a claim on one
 * of them: report it, record it as finished, pay it, then refill the slot.
 */
#include "state/features/task_board.h"

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/containers.h"
#include "core/services/user_analytics_system.h"
#include "state/game_data.h"
#include "state/rules/items.h"
#include "state/rules/rewards.h"
#include "state/rules/tasks.h"

namespace orv::TaskBoard {
namespace {

void Report(const TaskInfo& task) {
  using namespace UserAnalyticsSystem;
  Event(Event_task_completed,
        {{Property_id, task.id}, {Property_level, task.lv}, {Property_order, task.order}}, true);
  UserAdd({{Property_User_totaltask, 1}});
}

void Pay(const TaskInfo& task, Vec2 from) {
  const auto type = static_cast<ItemType>(task.awardType);
  const int amount = TruncToInt(task.awardNumber);
  // Anything but badges goes straight through ChangeItem. Badges are first gathered into a bundle,
  // and when that fails nothing is sent.
  if (type != ItemType::Badge) return FunctionScript::ChangeItem(type, amount, from, "任务奖励");

  CollectReward2Args reward;
  if (Rewards::AddBadgesOfOneToy(reward, amount))
    EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut, reward);
}

}  // namespace

// A slot past the end of the list gives null; slot must not be negative.
const TaskInfo* InSlot(int slot) {
  const std::vector<int>& slots = Game().progress.currentTask;
  return slot < std::ssize(slots) ? DBase::AllTasks().Find(slots[slot]) : nullptr;
}

bool IsReady(int taskId) {
  return Contains(Game().progress.TaskReadyToClaimed, taskId);
}

void Claim(int slot, Vec2 from) {
  const TaskInfo* task = InSlot(slot);
  if (!task) return;
  ProgressInfo& progress = Game().progress;
  Report(*task);
  progress.finishedTask.push_back(task->id);
  Pay(*task, from);
  // The finished id is on record before the next task is fetched. The refill comes before the
  // check below, so a new task that is already ready keeps the event from being sent.
  progress.SetCurrentTask(slot, FunctionScript::FetchNewTask());
  if (std::ranges::none_of(progress.currentTask, IsReady))
    EventManager::OnSendEvent(EventCode::UpdateTask_UI, false);
}

}  // namespace orv::TaskBoard
