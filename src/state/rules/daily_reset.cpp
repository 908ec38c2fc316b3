#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/log.h"
#include "core/time/game_time.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "state/rules/schedule.h"

namespace orv {

void DailyNums::TryResetNums() {
  // A date that cannot be read counts as past: a day's allowance too many beats a day that never ends.
  const auto next = hasBeenSetDate && nextRefreshDate ? DateTime::Parse(*nextRefreshDate) : std::nullopt;
  if (!next || FunctionScript::GetCurrentTime().Date() >= next->Date()) {
    FirstTimeDateSet();
    ++Game().recNums.loggedDays;
  } else if (!Deadline::IsArmed(Const::TEvent_DailyRefresh)) {
    // The speed-up brought the deadline forward, but midnight does not move.
    GameManager::Instance().SetDeadLine(Const::TEvent_DailyRefresh, *next);
  }
}

void DailyNums::FirstTimeDateSet() {
  hasBeenSetDate = true;
  ResetNums();
}

void DailyNums::ResetNums() {
  LogCyan("每日刷新");
  // The offers stopped at the day's limit; a park left open over midnight gets them back.
  const bool offersStopped = watchedADEventTimes >= DBase::SValue().adEventLimit;
  watchAdTimesToday = trainCount = famousVisitingTime = watchedADEventTimes = travelTimes = 0;
  claimPayBackItems.clear();
  trainInvite = {};
  isSigned = false;

  const DateTime next = FunctionScript::GetCurrentTime().AddDays(1).Date().AddSeconds(1);
  nextRefreshDate = next.ToString();
  GameManager::Instance().SetDeadLine(Const::TEvent_DailyRefresh, next);
  GameManager::Instance().RefreshGacha();
  Game().progress.ChangeRedDotHint(WindowType::UISignIn);
  if (offersStopped) Schedule::NextAdOffer();
}

}  // namespace orv
