// Capsule machines, the visitors' random events and rewarded advertisements.

#include "core/config/dbase.h"
#include "core/config/game_config_data.h"
#include "core/helpers/containers.h"
#include "core/services/user_analytics_system.h"
#include "core/time/game_time.h"
#include "state/features/capsules.h"
#include "state/game_manager.h"
#include "state/rules/achievement_system.h"
#include "state/rules/checked.h"
#include "state/rules/deadlines.h"
#include "state/rules/screen_buttons.h"
#include "state/services/ad_base.h"

namespace orv {
namespace {

using namespace UserAnalyticsSystem;

// Counts the advertisement for the lifetime and daily figures before running the action, which may
// be empty. Both paths of WatchAD end here.
void RewardAd(const Action& finalAct) {
  ++Game().recNums.adTimes;
  ++Game().dailyNums.watchAdTimesToday;
  AchievementSystem::CheckAchieves(AchieveType::Ads);
  if (finalAct) finalAct();
}

}  // namespace

GachaProgress::GachaProgress(int machine) : remainedTimes(DBase::allGachas()[machine].amount), id(machine) {}

// The refill comes before FinishCountDown, which lights the red dot only when draws remain. The
// machine's pending deadline is dropped because its draws are already back.
void GachaProgress::ReSet() {
  remainedTimes = DBase::allGachas()[id].amount;
  GameManager::Instance().RemoveDeadLine(Deadline::GachaKey(id));
  FinishCountDown();
}

// Only the free machine lights the red dot; the others pass through without effect.
void GachaProgress::FinishCountDown() const {
  if (remainedTimes > 0 && id == Capsules::kFreeMachine)
    Game().progress.ChangeRedDotHint(WindowType::UIGacha);
}

void GameManager::RefreshGacha() {
  for (GachaProgress& machine : gameData.progress.gachaProgress) machine.ReSet();
}

// An id with no configured row changes nothing. Adding an event already queued, or removing one
// that is absent, is only logged, so the queue never gains a duplicate here.
void GameData::AddOrDeleteAnEvent(int id, bool isAdd) {
  const RandomEventInfo* event = CheckedRow(DBase::allRandomEvents(), id, "突发事件");
  if (!event) return;
  if (isAdd) {
    if (!AddOnce(progress.currentRandomEvents, id)) return LogCheck("当前随机事件库里已经有事件{0}", id);
    LogCyan("增加突发事件：{0}", event->title);
  } else {
    if (std::erase(progress.currentRandomEvents, id) == 0) return LogCheck("当前随机事件库里没有事件{0}", id);
    LogCyan("移除突发事件：{0}", event->title);
  }
}

// Opens the window for the first event in the queue but leaves it there; taking it out is a
// separate call to AddOrDeleteAnEvent. With an empty queue nothing is counted and FinalAct does
// not run.
void GameManager::StartRandomEvent(Action FinalAct) {
  const std::vector<int>& queue = gameData.progress.currentRandomEvents;
  if (queue.empty()) return LogCheck(" 突发事件库已经空了但是还是尝试触发突发事件");
  ++gameData.recNums.ohManEventTimes;
  AchievementSystem::CheckAchieves(AchieveType::RandomEvents);
  EventManager::OnSendEvent(
      EventCode::OpenBaseWindow,
      {.windowType = WindowType::RandomEvent, .para1 = queue.front(), .closeAct = std::move(FinalAct)});
}

void GameManager::CreateAnADReward() {
  ShowScreenButton(OnScreenDynamicBtn::ADReward);
}

// With advertisements switched off the player gets the reward at once. Otherwise it waits for the
// callback handed to the advertisement service, and the click is reported before the video is
// requested.
void GameManager::WatchAD(Action finalAct, const AnalyticsProps& adSource) {
  UserSet({{Property_User_firstadTime, UtcNow()}}, /*isOnce=*/true);
  if (!GameConfig().isADActive) {
    RewardAd(finalAct);
    return Event(Event_click_button, adSource);
  }
  Event(Event_click_button, adSource);
  AdBase::Instance()->ShowRewardedAdVideo(
      [finalAct = std::move(finalAct)] {
        UserAdd({{Property_User_adAmount, 1}});
        RewardAd(finalAct);
      },
      adSource);
}

}  // namespace orv
