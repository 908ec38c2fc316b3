#include "state/count_system.h"

#include <algorithm>

#include "core/time/game_time.h"
#include "state/game_manager.h"
#include "state/run_guarded.h"

namespace orv {
namespace {

constexpr float kTickSeconds = 1;
constexpr double kRetrySeconds = 10;

// Hurries the deadlines along while the game is sped up, and gives the keys of those that have expired.
std::vector<std::string> AdvanceDeadlines(GameManager& manager) {
  const DateTime now = FunctionScript::GetCurrentTime();
  std::vector<std::string> expired;
  for (auto& [key, event] : manager.gameData.progress.impromptuEvents) {
    if (manager.speedUpRatio > 1) {
      event.dl_TriggerTime = event.dl_TriggerTime.AddSeconds(1 - manager.speedUpRatio);
      event.SetStr();
    }
    const TimeSpan remaining = event.dl_TriggerTime - now;
    if (manager.gameConfig.isRecordTimer) {
      Log(Format("计时器: {}  剩余触发事件： {}", key, FunctionScript::PrintTime(remaining, true, false)));
    }
    if (remaining <= TimeSpan{}) expired.push_back(key);
  }
  return expired;
}

}  // namespace

void CountSystem::Init() {
  ticking_.Stop();
  ticking_ = StartRoutine(Run(true));
}

void CountSystem::Resume() {
  if (!ticking_.Running()) return;
  ticking_.Stop();
  ticking_ = StartRoutine(Run(false));
}

Routine CountSystem::Run(bool atOnce) {
  if (!atOnce) co_await NextFrame();
  for (;;) {
    Tick();
    co_await RealSeconds(kTickSeconds);
  }
}

void CountSystem::Tick() {
  CheckFinishedEvent();
  RunUpdateActions();
  if (!GameConfig().isRecordTimer) return;
  std::string line = Format("有帧刷新事件{0}个，分别是: ", actList.size());
  for (const Entry& entry : actList) line += entry.mark + '\t';
  Log(line);
}

void CountSystem::CheckFinishedEvent() {
  GameManager& manager = GameManager::Instance();
  for (const std::string& key : AdvanceDeadlines(manager)) {
    // An earlier handler of this tick may have removed it: the daily reset ends the capsule cooldowns.
    const FixTimeEvent* stored = manager.gameData.progress.impromptuEvents.Find(key);
    if (!stored) continue;
    const FixTimeEvent event = *stored;
    manager.RemoveDeadLine(key);
    const bool handled =
        RunGuarded(key, [&] { manager.FinishCounting(key.substr(0, key.find('_')), event); });
    // A handler that failed before arming its next deadline would end a recurring one, such as the coin
    // income, for the rest of the game: it is tried again a little later.
    if (!handled && !manager.gameData.progress.impromptuEvents.Find(key)) {
      manager.SetDeadLine(key, FunctionScript::GetCurrentTime().AddSeconds(kRetrySeconds), event.para1);
    }
  }
}

void CountSystem::RunUpdateActions() {
  std::erase_if(actList, [](const Entry& entry) { return entry.owner.Expired(); });
  const DateTime now = FunctionScript::GetCurrentTime();
  // A copy: what an action registers or removes counts from the next tick.
  for (const Entry& entry : std::vector(actList)) {
    if (!entry.owner.Expired()) RunGuarded(entry.mark, [&] { entry.action(now); });
  }
}

const CountSystem::Entry* CountSystem::Find(std::string_view mark) const {
  const auto found = std::ranges::find_if(
      actList, [&](const Entry& entry) { return entry.mark == mark && !entry.owner.Expired(); });
  return found == actList.end() ? nullptr : &*found;
}

void CountSystem::RegisterUpdateAction(UpdateAction action, std::string_view markStr,
                                       Ref<const Object> owner) {
  if (Find(markStr)) return;
  actList.push_back({std::string(markStr), std::move(action), std::move(owner)});
  ForceAct(markStr);
}

void CountSystem::UnRegisterUpdateAct(std::string_view markStr) {
  std::erase_if(actList, [&](const Entry& entry) { return entry.mark == markStr; });
}

void CountSystem::ClearUpdateAct() {
  actList.clear();
}

void CountSystem::ForceAct(std::string_view markStr) {
  const Entry* entry = Find(markStr);
  if (!entry) return;
  const UpdateAction action = entry->action;  // it may remove itself
  action(FunctionScript::GetCurrentTime());
}

}  // namespace orv
