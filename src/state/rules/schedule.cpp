/*
 * Arms the deadlines of the park's recurring events, with waits taken from the config table, some
 * of them changed by a bonus, or from a fixed span. Each function arms at most one deadline, and
 * NextTrain also tells the interface that its timer has changed.
 */
#include "state/rules/schedule.h"

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/events/event_manager.h"
#include "state/game_data.h"
#include "state/rules/deadlines.h"
#include "state/rules/items.h"
#include "state/rules/production.h"

namespace orv::Schedule {

using Deadline::ArmIn;

void NextTrain() {
  ArmIn(Const::TEvent_TicketRefresh, TimeSpan::FromSeconds(FunctionScript::GetTrainCD()));
  EventManager::OnSendEvent(EventCode::UpdateTrainTimer_UI, true);
}

void NextBuyer(int slot) {
  // The key is made from the slot, so each buyer waits separately.
  ArmIn(Deadline::BuyerKey(slot), TimeSpan::FromMinutes(DBase::SValue().buyerRefreshCD));
}

void NextMerchantStock() {
  ArmIn(Const::TEvent_ActiveMechant, TimeSpan::FromMinutes(DBase::SValue().MerchantRefreshTime));
}

void NextTravelOffers() {
  // A TravelCD of 600 with a ratio of -0.25 waits 450 seconds.
  const int seconds = FunctionScript::ApplyRatio(static_cast<float>(DBase::SValue().TravelCD),
                                                 Game().modifier.travelDesRefreshCDRatio);
  ArmIn(Const::TEvent_TravelRefresh, TimeSpan::FromSeconds(seconds));
}

void NextFamousVisit() {
  ArmIn(Const::TEvent_FamousEvent, TimeSpan::FromMinutes(DBase::SValue().famousVisitingCD));
}

void NextAdOffer() {
  // At the day's limit nothing is armed: with a limit of 5, no offer is scheduled after the fifth
  // video.
  if (Game().dailyNums.watchedADEventTimes >= DBase::SValue().adEventLimit) return;
  ArmIn(Const::TEvent_ADEvent, TimeSpan::FromSeconds(DBase::SValue().adEventTime));
}

void NextGift(std::string_view key) {
  constexpr int kHoursBetweenGifts = 12;
  ArmIn(key, TimeSpan::FromHours(kHoursBetweenGifts));
}

}  // namespace orv::Schedule
