/*
 * Plays the economy by itself in cycles of fixed length. While isSimulate is on, Update runs one
 * RunCycle a frame: draws first, then claims of ready tasks, then purchases of open ones, and
 * income last, so that income is spent from the next cycle on. The steps share the live GameData
 * and the string s, which gathers their text until it is logged. TryOpenTasks also counts the
 * waits that PrintStuck reports.
 */
#include "devtools/robot_simulator.h"

#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "core/log.h"
#include "core/time/game_time.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "state/features/task_board.h"
#include "state/game_manager.h"
#include "state/rules/achievement_system.h"
#include "state/rules/pickers.h"
#include "state/rules/production.h"
#include "state/rules/tasks.h"

namespace orv {
namespace {

constexpr int kStartingTickets = 300;
constexpr int kTicketsForADraw = 100;  // whatever a draw costs
constexpr int kTrainSeconds = 180;

// The navigateType values that CarryOut acts on. They also decide how taskTarget is read: as a
// decoration id, a house type or an OHManClass value.
enum Navigation { kToFacility = 1, kToHouse = 2, kToStaff = 3 };

std::string Describe(const TaskInfo& task) {
  return Format(AllExtension::ToLocal(task.taskDes), task.value);
}

// The task of a slot; null for a slot without one.
const TaskInfo* TaskIn(int slot) {
  const std::vector<int>& slots = Game().progress.currentTask;
  return slot < std::ssize(slots) ? DBase::AllTasks().Find(slots[slot]) : nullptr;
}

// Builds, hires or levels what the task was about. False when it leads nowhere of the kind.
bool CarryOut(const TaskInfo& task) {
  GameData& game = Game();
  switch (task.navigateType) {
    case kToFacility:
      if (const DecorationInfo* deco = DBase::AllDecos().Find(task.taskTarget)) {
        game.BuildDeco(deco->type, deco->id);
      } else {
        LogCheck("任务{0}要建的设施{1}不存在", task.id, task.taskTarget);
      }
      return true;
    case kToHouse:
      game.BuildHouse(task.taskTarget);
      return true;
    case kToStaff:
      game.ChangeOHMAn(static_cast<OHManClass>(task.taskTarget), 1);
      return true;
    default:
      return false;
  }
}

}  // namespace

void RobotSimulator::OnAttach() {
  GameManager::Instance();
}

void RobotSimulator::Update() {
  if (isSimulate) RunCycle();
}

void RobotSimulator::RunCycle() {
  GameData& game = Game();
  // The flag is set as it is read, so the 300 tickets come once per component, ahead of the first
  // draws.
  if (!std::exchange(isTutorial, true)) game.ChangeMHTicket(kStartingTickets, "新手指引");
  playTime += kCycleSeconds;
  s = AllExtension::WrapColorDeco(
      FunctionScript::PrintTime(TimeSpan::FromSeconds(playTime), true, false) + ": ", "FFFFAA");
  DrawBoxes();
  ClaimReadyTasks();
  TryOpenTasks();
  CollectIncome();
  Log(s);
}

void RobotSimulator::DrawBoxes() {
  GameData& game = Game();
  const int cost = DBase::SValue().singleDrawTicketCost;
  // The loop below ends because each draw lowers the tickets, which a cost of 0 or less would not
  // do. With 300 tickets and a cost of 100 it draws three times.
  if (cost <= 0) return LogCheck("抽一个盲盒的价格{0}不是正数", cost);
  while (game.baseInfo.MHTicket >= kTicketsForADraw) {
    const int drawsBefore = game.recNums.totalDrawedTimes++;
    const int series = FunctionScript::PickSeriesFromList(FunctionScript::PickAvailableMHSeries(true));
    game.ChangeMHTicket(-cost, "抽盲盒");
    game.ChangeHeart(1);
    const auto& owned = game.baseInfo.lootedMH;
    // Only the second draw, with exactly one made before it, passes on the first toy in lootedMH
    // as the exception; other draws pass 0.
    const int except = drawsBefore == 1 && !owned.empty() ? owned.begin()->first : 0;
    if (const int toy = FunctionScript::DrawMHFromSeries(series, false, except)) game.ChangeMHNumber(toy, 1);
    FunctionScript::TryFinishTask(TaskType::Draws, 0, game.recNums.totalDrawedTimes);
    AchievementSystem::CheckAchieves(AchieveType::Draws);
    s += "抽1个盲盒";
  }
}

void RobotSimulator::ClaimReadyTasks() {
  for (int slot = 0; slot < TaskBoard::kSlots; ++slot) {
    const TaskInfo* task = TaskIn(slot);
    if (task && TaskBoard::IsReady(task->id)) FinishTask(slot);
  }
}

void RobotSimulator::TryOpenTasks() {
  GameData& game = Game();
  for (int slot = 0; slot < TaskBoard::kSlots; ++slot) {
    const TaskInfo* task = TaskIn(slot);
    if (!task || TaskBoard::IsReady(task->id)) continue;
    if (game.Money() < task->needgold) {
      ++stuckTime[task->id];
      // One unaffordable task ends the step, so later slots wait too and a cycle adds at most one
      // to the wait counts.
      return;
    }
    game.ChangeMoney(-task->needgold, "", false, true);
    FinishTask(slot);
    // The pointer leads into the task table and not to the slot, so this is still the bought task
    // after the claim. Once it has built or hired something, the other slots wait for the next
    // cycle.
    if (CarryOut(*task)) return;
  }
}

void RobotSimulator::FinishTask(int slot) {
  info = TaskIn(slot);
  if (!info) return;
  const std::string done = Format("完成任务{0}Lv{1}-{2}", info->id, info->lv, Describe(*info));
  TaskBoard::Claim(slot, GetNode().WorldPosition());
  s += AllExtension::WrapColorDeco(done, "FFFF00");
}

void RobotSimulator::CollectIncome() {
  GameData& game = Game();
  if (game.CoinProduct_Deco() > 0 || FunctionScript::GetTotalRoomCoinProduct() > 0) {
    const int coins = game.TotalCoinProduct();
    game.ChangeMoney(coins, "乐园门票", true, true);
    s += Format("获得门票金币{0} ", coins);
  }
  if (trainTimes >= DBase::SValue().ticketTimes) return;
  if (trainCount > 0) {
    trainCount -= kCycleSeconds;
    return;
  }
  // The counter starts at 0, so the first cycle pays at once. From 180 it takes nine cycles of 20
  // to reach 0, and the tenth pays again.
  trainCount = kTrainSeconds;
  const int tickets = FunctionScript::GetTotalRoomMhTicketProduct();
  game.ChangeMHTicket(tickets, "观光电车");
  s += Format("获得电车盲盒券{0} ", tickets);
  ++trainTimes;
}

void RobotSimulator::PrintStuck() const {
  for (const auto& [id, cycles] : stuckTime) {
    const TaskInfo* task = DBase::AllTasks().Find(id);
    if (task && cycles >= 2) Log(Format("{0}:{1} 卡了 {2}秒", id, Describe(*task), cycles * kCycleSeconds));
  }
}

}  // namespace orv
