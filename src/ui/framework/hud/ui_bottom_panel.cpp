/*
 * Builds the bar at the bottom of the screen and keeps its train timer and task marks up to date.
 * Build creates the nodes and stores pointers to the parts that change; Init uses those pointers,
 * so it has to run after Build. From then on events switch the timer and the task marks, while the
 * game's clock calls back to redraw the time left.
 */
#include "ui/framework/hud/ui_bottom_panel.h"

#include <algorithm>

#include "core/const/deadlines.h"
#include "core/helpers/containers.h"
#include "core/time/game_time.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "ui/framework/hud/dynamic_icons.h"
#include "ui/framework/hud/speed_up_button.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr float kHeight = 420;
// The two round buttons either side of the blind boxes.
constexpr Vec2 kSideButton{372, 138};

}  // namespace

void UIBottomPanel::Build(Node& root) {
  // The strip grows by the bottom inset and the controls are raised by the same amount, so they
  // keep their layout above it.
  const float floor = theme::BottomInset();
  Dock(AnimationBase::SlideType::Down, kHeight + floor);
  Node& counter = theme::Surface(root, "Counter", "UI/counter_top", {0, 180 + floor})
                      .Pin(anchor::Bottom, {0, -4})
                      .StretchX(-4, -4);
  counter.Add<HitBlocker>();

  speedUp_ =
      &root.AddChild("SpeedUp").AnchorTo(anchor::Bottom, kSideButton + Vec2(0, floor)).Add<SpeedUpButton>();
  BuildTrainButton(root, floor);
  BuildBoxButton(root, floor);
  BuildTaskButton(root, floor);
  dynamicIcons_ =
      &root.AddChild("DynamicIcons").Pin(anchor::BottomLeft, {12, floor + 396}).Add<DynamicIcons>();
}

void UIBottomPanel::BuildBoxButton(Node& root, float floor) {
  Node& button = theme::Button(root, "BlindBoxBtn", "", [this] { OnClickVendorMachine(); },
                               {.tone = Tone::Butter, .size = {410, 176}})
                     .GetNode()
                     .AnchorTo(anchor::Bottom, {0, floor + 100});
  Node& boxes = theme::Picture(button, "Boxes", "UI/box_fan").GetNode().At(0, 120);
  // The picture's centre lies 120 above the button's, beyond the 88 of half its height, so the
  // picture takes hits itself to be part of the tap area.
  boxes.Get<Image>()->takesHits = true;
  theme::Bob(boxes, 4, 2.4f);
  theme::Sparkles(button, "Sparkles", {380, 240}).GetNode().At(0, 60);
  theme::Label(button, "Text", "盲盒", Style::Display);
  AddRedDot(WindowType::VendorMachine, button);
}

void UIBottomPanel::BuildTrainButton(Node& root, float floor) {
  // Mirrors the speed-up button: the same height, with x at -372 instead of 372.
  Node& button =
      theme::RoundButton(
          root, "TrainVisitBtn", "UI/icon_train", "发车", Tone::Sky, [this] { OnClickTrainVisitBtn(); }, 188)
          .GetNode()
          .AnchorTo(anchor::Bottom, {-kSideButton.x, kSideButton.y + floor});
  AddRedDot(WindowType::UITrainVist, button, {-32, -32});
  trainTicketTimerTxt = &theme::Well(button, "Timer");
  // The holder is the well around the text; moving or hiding it takes the text along.
  theme::Holder(*trainTicketTimerTxt).At(0, -112).Scaled(0.85f);
}

void UIBottomPanel::BuildTaskButton(Node& root, float floor) {
  Node& button = root.AddChild("TaskBtn").Sized(290, 112).Pin(anchor::BottomLeft, {20, floor + 258});
  theme::Tappable(button, [this] { OnClickTaskBtn(); });
  taskRayLight = &theme::Rays(button, "RayLight", 300);
  taskRayLight->GetNode().AnchorTo(anchor::Left, {54, 6});
  theme::Board(button, "Board").Stretch({.left = 30});
  theme::Icon(button, "Icon", "UI/icon_task", 136).GetNode().AnchorTo(anchor::Left, {54, 10});
  theme::Line(button, "Text", "任务", Style::Heading, 130).GetNode().At(30, 7);
  // The alert and the check share one corner, and UpdateTask shows one or the other.
  taskBtnClaimation = &theme::Icon(button, "Claimation", "UI/alert", 56);
  taskBtnClaimation->GetNode().AnchorTo(anchor::TopRight, {-16, -12});
  taskBtnCheck = &theme::Icon(button, "Check", "UI/check_disc", 68);
  theme::Pulse(taskBtnCheck->GetNode().AnchorTo(anchor::TopRight, {-16, -12}), 0.18f, 0.8f);
}

void UIBottomPanel::Init() {
  WindowBase::Init();
  SlideIn();
  dynamicIcons_->Init();
  speedUp_->Init();
  Listen(EventCode::UpdateTrainTimer_UI, [this](bool shown) { SetTrainTimer(shown); });
  Listen(EventCode::UpdateTask_UI, [this](bool isFinish) { UpdateTask(isFinish); });
  // Events report only later changes, so the first state of the timer and the tasks is read from
  // the game here.
  SetTrainTimer(Deadline::IsArmed(Const::TEvent_TicketRefresh));
  const ProgressInfo& progress = gd->progress;
  // One claimable task is enough: with current tasks 3 and 5 and only 5 ready, the button shows as
  // finished.
  UpdateTask(std::ranges::any_of(progress.currentTask,
                                 [&](int task) { return Contains(progress.TaskReadyToClaimed, task); }));
}

void UIBottomPanel::SetTrainTimer(bool shown) {
  theme::Holder(*trainTicketTimerTxt).SetActive(shown);
  CountSystem& clock = *GameManager::Instance().countSystem;
  if (shown) {
    // The update is registered under a fixed key, and the same key removes it when the timer is
    // hidden.
    clock.RegisterUpdateAction([this](DateTime) { ShowTrainTimer(); }, Const::TUpdate_TicketOnScreen, this);
  } else {
    clock.UnRegisterUpdateAct(Const::TUpdate_TicketOnScreen);
  }
}

void UIBottomPanel::ShowTrainTimer() {
  const auto left = Deadline::TimeLeft(Const::TEvent_TicketRefresh);
  // With no time left the well hides itself, though the update stays registered until
  // SetTrainTimer is called with false.
  theme::Holder(*trainTicketTimerTxt).SetActive(left.has_value());
  if (left) trainTicketTimerTxt->text = FunctionScript::PrintTime(*left, true, false);
}

void UIBottomPanel::UpdateTask(bool isFinish) {
  taskRayLight->GetNode().SetActive(isFinish);
  taskBtnCheck->GetNode().SetActive(isFinish);
  taskBtnClaimation->GetNode().SetActive(!isFinish);
}

}  // namespace orv
