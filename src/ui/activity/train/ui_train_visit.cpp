/*
 * Shows the day's train runs as a ticket and lets the player send the next train. On opening, the
 * window fills in income and run count and then takes one of two states: the start button, or a
 * countdown to the next departure. The countdown is an action registered with the count system,
 * which switches to the button by itself once the time has passed. Starting a train closes the
 * window first and then hands the button's position to TrainRide.
 */
#include "ui/activity/train/ui_train_visit.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/helpers/text_helpers.h"
#include "core/time/game_time.h"
#include "engine/base/format.h"
#include "state/features/train_ride.h"
#include "state/game_manager.h"
#include "state/rules/production.h"
#include "ui/activity/train/station_scene.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

using AllExtension::ToLocal;

constexpr int kWhistleSound = 52;
constexpr Vec2 kFoot{0, 90};  // where the button, or else the countdown, stands

}  // namespace

void UITrainVisit::Build(Node& root) {
  theme::Veil(root, theme::Shade::Deep);
  Node& bg = root.AddChild("BG").Sized(960, 1460).At(0, -30);
  Node& station = bg.AddChild("Station").Pin(anchor::Top);
  station_ = &station.Add<StationScene>();
  theme::Float(theme::Holder(theme::Ribbon(station, "Title", "观光电车", Tone::Coral, 620)), anchor::Top,
               {0, -6});
  BuildTicket(
      theme::Localized(theme::Picture(bg, "Ticket", "Train/ticket")).GetNode().At(0, -236).Rotated(2));

  startTrainBtnPack = &theme::Float(theme::Row(bg, "HorizontalPack"), anchor::Bottom, kFoot);
  theme::Pulse(theme::Button(*startTrainBtnPack, "StartTrainBtn", "发 车", [this] { OnClickStartTrain(); },
                             {.size = {460, 160}, .icon = "UI/icon_train"})
                   .GetNode(),
               0.04f);
  // Stands on the same spot as the button pack, so only one of the two may be active. SetBtnPack
  // and SetRefreshTimer each set both, and reach this board as the holder of the time text.
  Node& wait = theme::Float(
      theme::AsRow(theme::Board(bg, "NextTrain", {800, 150}), {.gap = 16, .padding = {.bottom = 10}}),
      anchor::Bottom, kFoot);
  theme::Sway(theme::Icon(wait, "Clock", "UI/clock", 84).GetNode(), 8, 1);
  nextTrainTimeTxt = &theme::Label(wait, "Time", "", Style::Heading);

  closeBtn = &theme::CloseCorner(bg);
  helpBtn = &theme::HelpCorner(bg);
}

void UITrainVisit::BuildTicket(Node& ticket) {
  constexpr float kMiddle = -110, kPunchRoom = 600, kPunchSide = 64;
  theme::Line(ticket, "Route", "盲盒乐园观光车票", Style::Strong, 600).GetNode().At(kMiddle, 176);
  Node& income = theme::Row(ticket, "Income", {.gap = 18}).At(kMiddle, 52);
  theme::Label(income, "Caption", "每趟收入", Style::Heading);
  ticketPriceTxt = theme::Amount(income, "Tickets", ItemType::MHTicket, Style::Display).text;
  trainCountTime = &theme::Line(ticket, "Count", "", Style::Body, 600);
  trainCountTime->GetNode().At(kMiddle, -74);

  Node& row = theme::Row(ticket, "Punches", {.gap = 8}).At(kMiddle, -146);
  const int runs = DBase::SValue().ticketTimes;
  for (int i = 0; i < runs; ++i) {
    // Shrinks the stops so that many runs still fit the ticket; the 8 is the gap of the row. Five
    // runs give 600 / 5 - 8 = 112, capped to 64; ten runs give 600 / 10 - 8 = 52. With no runs the
    // loop body, and so the division, is not reached.
    const float side = std::min(kPunchSide, kPunchRoom / static_cast<float>(runs) - 8);
    // The punch is a child of its stop and only the punch is stored, so switching it off leaves
    // the empty stop visible.
    punches_.push_back(
        &theme::Icon(theme::Icon(row, "Stop", "Train/stop", side).GetNode(), "Punch", "Train/punch", side)
             .GetNode());
  }
}

int UITrainVisit::openS() const {
  return UISound::kOpen;
}

void UITrainVisit::OpenWindow() {
  WindowBase::OpenWindow();
  const int runs = gd->dailyNums.trainCount;
  ticketPriceTxt->text = std::to_string(FunctionScript::GetTotalRoomMhTicketProduct());
  trainCountTime->text = Format(ToLocal("每日发车次数：{0}/{1}"), runs, DBase::SValue().ticketTimes);
  // With two runs made, punches 0 and 1 show and the rest are hidden. The loop is bound by the
  // punches built, so a higher run count merely shows them all.
  for (int i = 0; i < std::ssize(punches_); ++i) punches_[i]->SetActive(i < runs);
  TrainRide::IsReady() ? SetBtnPack() : SetRefreshTimer();
}

void UITrainVisit::CloseWindow() {
  WindowBase::CloseWindow();
  // The action captures this window and writes to its text, so it is taken off when the window
  // closes.
  StopTimer();
}

void UITrainVisit::SetBtnPack() {
  startTrainBtnPack->SetActive(true);
  theme::Holder(*nextTrainTimeTxt).SetActive(false);
  // The button is shown even when the day's runs are used up; only the station then stays empty.
  // The limit itself is enforced on the click.
  TrainRide::HasRunsLeftToday() ? station_->PullIn() : station_->ShowWaiting();
}

void UITrainVisit::SetRefreshTimer() {
  startTrainBtnPack->SetActive(false);
  theme::Holder(*nextTrainTimeTxt).SetActive(true);
  station_->ShowWaiting();
  // Stored before the action is registered, because ShowTimer measures against it and may run at
  // once.
  ticketRefreshTime = TrainRide::NextDeparture();
  // An opening that was refused leaves its action behind, and that one would not run at once.
  StopTimer();
  GameManager::Instance().countSystem->RegisterUpdateAction([this](DateTime now) { ShowTimer(now); },
                                                            Const::TUpdate_TicketRefreshInWindow, this);
}

void UITrainVisit::ShowTimer(DateTime now) {
  const TimeSpan left = ticketRefreshTime - now;
  nextTrainTimeTxt->text = ToLocal("下一次发车时间：") + FunctionScript::PrintTime(left, true, false);
  // Exactly zero still counts as waiting, so the switch comes on the first call after the
  // departure time. The text written just above from a negative span is not seen, since SetBtnPack
  // hides its board in the same call.
  if (left >= TimeSpan{}) return;
  // This runs from inside the registered action, which thereby removes itself; without it,
  // SetBtnPack would be called again on each further update and restart the train's arrival.
  StopTimer();
  SetBtnPack();
}

void UITrainVisit::StopTimer() {
  GameManager::Instance().countSystem->UnRegisterUpdateAct(Const::TUpdate_TicketRefreshInWindow);
}

void UITrainVisit::OnClickStartTrain() {
  // Has to be asked here because the button stays clickable with no runs left. The player then
  // gets a warning and the window stays open.
  if (!TrainRide::HasRunsLeftToday())
    return SendEvent(EventCode::ShowWarningContent, ToLocal("每日发车次数已到达上限"));
  StartTrain();
}

void UITrainVisit::StartTrain() {
  CloseWindow_Silence();
  FunctionScript::PlaySAM(kWhistleSound);
  TrainRide::Depart(startTrainBtnPack->WorldPosition());
}

}  // namespace orv
