/*
 * Answers whether and when the train can go, and Depart counts a run, sets the train to Coming and
 * pays the tickets. Depart tests neither IsReady nor HasRunsLeftToday, so its callers have to.
 */
#include "state/features/train_ride.h"

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/services/user_analytics_system.h"
#include "state/game_manager.h"
#include "state/rules/achievement_system.h"
#include "state/rules/deadlines.h"
#include "state/rules/production.h"
#include "state/rules/schedule.h"
#include "state/rules/tasks.h"

namespace orv::TrainRide {

bool IsReady() {
  return Game().progress.currentTrainStat == TrainStat::ReadyToGo;
}

bool HasRunsLeftToday() {
  return Game().dailyNums.trainCount < DBase::SValue().ticketTimes;
}

DateTime NextDeparture() {
  // DueAt below needs an armed deadline, and NextTrain is relied on to arm it.
  if (!Deadline::IsArmed(Const::TEvent_TicketRefresh)) Schedule::NextTrain();
  return *Deadline::DueAt(Const::TEvent_TicketRefresh);
}

void Depart(Vec2 from) {
  using namespace UserAnalyticsSystem;
  // The lifetime count, raised first because the analytics event and the task take the new total.
  // The daily count below is the one that HasRunsLeftToday reads.
  const int runs = ++Game().recNums.trainTicketTimes;
  Event(Event_Train_Times, {{Property_amount, runs}});
  FunctionScript::TryFinishTask(TaskType::TrainRuns, 0, runs);
  AchievementSystem::CheckAchieves(AchieveType::TrainRuns);
  ++Game().dailyNums.trainCount;
  GameManager::Instance().ChangeTrainStat(TrainStat::Coming);
  Game().progress.ChangeRedDotHint(WindowType::UITrainVist, false);
  EventManager::OnSendEvent(EventCode::UpdateTrafficLight, false);
  Game().ChangeMHTicket(FunctionScript::GetTotalRoomMhTicketProduct(), from, "观光电车");
}

}  // namespace orv::TrainRide
