// GameManager's deadlines, modifiers and speed.

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/log.h"
#include "core/time/game_time.h"
#include "engine/engine.h"
#include "state/game_manager.h"
#include "state/modifiers/func_modifer_base.h"
#include "state/rules/production.h"
#include "state/rules/schedule.h"
#include "state/timers/timer_func_base.h"

namespace orv {

// Logs whether the deadline is new or moved, then stores it with para1 as 0. Moving a deadline
// that was set with para1 = 3 through this overload therefore resets the 3.
void GameManager::SetDeadLine(std::string_view title, DateTime deadLine) {
  if (const FixTimeEvent* old = gameData.progress.impromptuEvents.Find(title)) {
    LogCyan("改变事件点时间，{0}截止日期从{1}变为{2}", title, old->dl_TriggerTime.ToString(),
            deadLine.ToString());
  } else {
    LogCyan("添加事件点：{0}，截止为{1}", title, deadLine.ToString());
  }
  SetDeadLine(title, deadLine, 0);
}

// Replaces the whole record under the title, so there is at most one deadline for each title and
// nothing of the old one survives.
void GameManager::SetDeadLine(std::string_view title, DateTime deadLine, int para1) {
  FixTimeEvent event(std::string(title), deadLine);
  event.para1 = para1;
  gameData.progress.impromptuEvents[event.title] = event;
}

void GameManager::RemoveDeadLine(std::string_view title) {
  const std::string key(title);  // the title may point into the record being removed
  if (gameData.progress.impromptuEvents.erase(key)) LogCyan("移除事件点：{}", key);
}

// Finds the handler by the deadline's title and passes it the record, para1 included. An unknown
// title is logged and otherwise ignored. The deadline itself is not removed here.
void GameManager::FinishCounting(std::string_view title, const FixTimeEvent& timeEvent) {
  Log(Format("计时器到了{}的时间点", title));
  const auto& handlers = DBase::allTimerFuncs();
  if (const auto handler = handlers.find(std::string(title)); handler != handlers.end()) {
    handler->second->Excute(timeEvent);
  } else {
    LogCheck("计时器方法库中没有发现{}的计时方法", title);
  }
}

// `title` has to match a modifier's title() exactly, head and number together; otherwise the bonus
// is logged and not applied.
void GameManager::ActiveModifier(std::string_view title, std::span<const float> args) {
  const auto& modifiers = DBase::allFuncModifiers();
  if (const auto modifier = modifiers.find(std::string(title)); modifier != modifiers.end()) {
    modifier->second->Excute(args);
  } else {
    LogCheck("修改系数方法库中没有发现{}的修改系数方法", title);
  }
}

// Starts these periods afresh from the current time at each opening of the main scene, replacing
// any deadlines of the same titles that came with the save. Advertisement offers wait for the
// first finished tutorial step, and the piggy bank's deadline for its unlocking.
void GameManager::InitProductTimer() {
  using FunctionScript::GetCurrentTime;
  const auto& values = DBase::SValue();
  const ProgressInfo& progress = gameData.progress;
  SetDeadLine(Const::TEvent_ProductGold, GetCurrentTime().AddSeconds(FunctionScript::GetProductPeriod()));
  if (!progress.finishTutorials.empty()) Schedule::NextAdOffer();
  if (progress.piggyBank && progress.piggyBank->isUnlock) {
    SetDeadLine(Const::TEvent_PiggyBank, GetCurrentTime().AddSeconds(values.piggyBankCD));
  }
  SetDeadLine(Const::TEvent_DayNightChange, GetCurrentTime().AddMinutes(values.dayNightduration));
}

// Also scales the engine's time, so a ratio of 2 makes scaled time run twice as fast and 1
// restores the normal pace.
void GameManager::SetSpdUpRatio(int ratio) {
  speedUpRatio = ratio;
  Time().scale = static_cast<float>(ratio);
}

}  // namespace orv
