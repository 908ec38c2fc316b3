/*
 * Follows a running construction and offers a video that shortens it. OpenWindow stores the
 * building and registers ShowTimer with the count system; each call reads the time left anew, so
 * time won by a video shows at the next update. When no time is left ShowTimer closes the window,
 * and CloseWindow takes the timer out again. info must be set before anything that needs the
 * deadline's key.
 */
#include "ui/collection/build/ui_spd_up_buiding_pop_out.h"

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/helpers/text_helpers.h"
#include "core/services/user_analytics_system.h"
#include "core/time/game_time.h"
#include "engine/base/format.h"
#include "state/features/timed_buildings.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "ui/collection/build/build_pop_out.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "world/buildings/timed_building.h"
#include "world/world_manager.h"

namespace orv {

using namespace UserAnalyticsSystem;

namespace {

constexpr char kAdReason[] = "建筑加速";

}  // namespace

void UISpdUpBuiding_PopOut::Build(Node& root) {
  bg = &theme::Frame(root, "BG", {.tone = Tone::Sky, .close = &closeBtn, .titleText = &nameTxt});
  Node& plan = theme::Row(*bg, "Plan", {.gap = 8});
  BuildPopOut::BuildPreview(plan, 350).SetSprite("Park/scaffold");
  theme::Pulse(theme::Icon(plan, "Arrow", "UI/arrow_right", 96).GetNode());
  houseImg = &BuildPopOut::BuildPreview(plan, 350);

  Node& progress = theme::AsColumn(theme::Wide(theme::Panel(*bg, "Progress")));
  Node& time = theme::Row(progress, "Time");
  theme::Label(time, "Caption", "加紧施工中，还要");
  remainTimeTxt = theme::Countdown(time, "RemainTimeTxt").text;
  Slider = &theme::Bar(progress, "Slider", {740, 52});
  theme::AdButton(*bg, "WatchADBtn", {}, [this] { OnWatchADBtn(); }, {480, 132}).label->text =
      Format(AllExtension::ToLocal("提前{0}分钟"), TimedBuildings::kMinutesPerVideo);
}

int UISpdUpBuiding_PopOut::openS() const {
  return UISound::kOpen;
}

std::string UISpdUpBuiding_PopOut::TheEventName() const {
  return Deadline::TimedBuildingKey(info->id);
}

void UISpdUpBuiding_PopOut::OpenWindow(const TimedBuildingInfo& building) {
  PopOutWindow::OpenWindow();
  info = &building;
  nameTxt->text = AllExtension::ToLocal(info->name);
  // The picture is borrowed from the building in the park, which must have an entry for this id.
  houseImg->sprite = Park().timedBuildings.at(info->id)->houseSprite->sprite;
  GameManager::Instance().countSystem->RegisterUpdateAction(
      [this](DateTime) { ShowTimer(); }, Const::TUpdate_TimedBuildingCounterInPopOut, this);
  Event(Event_show_button, {{Property_reason, kAdReason}});
}

void UISpdUpBuiding_PopOut::CloseWindow() {
  PopOutWindow::CloseWindow();
  // The key must be the one used in OpenWindow. ShowTimer may be the caller, so this can take out
  // the very action that is running.
  GameManager::Instance().countSystem->UnRegisterUpdateAct(Const::TUpdate_TimedBuildingCounterInPopOut);
}

void UISpdUpBuiding_PopOut::ShowTimer() {
  const std::optional<TimeSpan> left = Deadline::TimeLeft(TheEventName());
  if (!left) return CloseWindow();
  remainTimeTxt->text = FunctionScript::PrintTime(*left, true, true);
  // With a build time of 3600 seconds and 900 left, the bar stands at 0.75.
  Slider->Set(1 - static_cast<float>(left->TotalSeconds()) / static_cast<float>(info->buildTime));
}

void UISpdUpBuiding_PopOut::OnWatchADBtn() {
  if (!Deadline::IsArmed(TheEventName())) return;
  // The id is copied, because info may point to another building by the time the video has ended.
  GameManager::Instance().WatchAD([index = info->id] { TimedBuildings::Hurry(index); },
                                  {{Property_reason, kAdReason}});
}

}  // namespace orv
