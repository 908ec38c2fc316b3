/*
 * Runs the opening of a single box and settles what follows when the window closes. OnBurst offers
 * the way to the toy's room when it applies, and EnterRoom clears ShowDimondFlying so that
 * CloseWindow skips the heart's flight and runs the finish callback directly. On a close with the
 * flight, the callback is handed to FlyHeart instead.
 */
#include "ui/collection/unboxing/ui_open_box_pop_out.h"

#include "core/audio/play_sam.h"
#include "core/config/records.h"
#include "state/game_manager.h"
#include "ui/collection/unboxing/stage.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/window_base.h"

namespace orv {
namespace {

// The steps of the tutorial's first section that wait for a box to be opened.
constexpr int kFirstBoxStep = 1;
constexpr int kSecondBoxStep = 6;

bool InFirstTutorial() {
  return GameConfig().isTutorial && Game().progress.finishTutorials.empty();
}

}  // namespace

void UIOpenBox_PopOut::BuildStage(Node& stage) {
  Node& lights = stage.AddChild("Back");
  seriesTitle_ = &theme::Picture(stage, "Series", "", {580, 160});
  seriesTitle_->GetNode().At(0, 786);
  singleMHBox.Build(stage, lights);
}

void UIOpenBox_PopOut::BuildControls(Node& root) {
  EnterRoomBtn = &theme::Button(root, "EnterRoomBtn", "放进收藏屋", [this] { EnterRoom(); },
                                {.tone = Tone::Orange, .size = {440, theme::kButton.y}})
                      .GetNode()
                      .At(0, -720);
}

void UIOpenBox_PopOut::OpenWindow(const OpenboxArgs& args) {
  OpenBoxPopOut::OpenWindow(args);
  // Without a callback the next close flies no heart and has nothing to call.
  ShowDimondFlying = static_cast<bool>(args.finishFlyingAct);
  EnterRoomBtn->SetActive(false);
  seriesTitle_->sprite = stage::SeriesTitle(singleMHBox.info->mhType);
  SpringIn(seriesTitle_->GetNode());
}

void UIOpenBox_PopOut::OnBurst() {
  const bool hasHouse = Game().baseInfo.builtHouse.contains(singleMHBox.info->mhType);
  // All three must hold: the house for the toy's type is built, the toy is new, and the first
  // tutorial is not under way.
  EnterRoomBtn->SetActive(hasHouse && singleMHBox.IsNew() && !InFirstTutorial());
  SpringIn(*EnterRoomBtn);
}

void UIOpenBox_PopOut::CloseWindow() {
  PopOutWindow::CloseWindow();
  // The exchange reads the flag and raises it again in one step, so a skipped flight affects this
  // close alone.
  if (!std::exchange(ShowDimondFlying, true)) {
    // The callback runs from a copy, so it outlives any change to data that it brings about.
    if (const Action action = data.finishFlyingAct) action();
    return;
  }
  FlyHeart(singleMHBox, data.finishFlyingAct);
  for (const int step : {kFirstBoxStep, kSecondBoxStep}) {
    GameManager::Instance().tutorialManager->TryExcuteTutorialStep(step, 0);
  }
  FunctionScript::PlaySAM(kHeartsFlySound);
}

void UIOpenBox_PopOut::EnterRoom() {
  // This must come before CloseWindow, which reads the flag.
  ShowDimondFlying = false;
  CloseWindow();
  // The list is copied because a closing window may change the manager's own. The walk goes from
  // the last entry to the first and skips a Ref that is null by its turn.
  const std::vector<Ref<WindowBase>> open = GameManager::Instance().openedWindow;
  for (auto window = open.rbegin(); window != open.rend(); ++window) {
    if (*window) (*window)->CloseWindow();
  }
  // The box's info is read after the closes, so closing must leave it in place.
  SendEvent(EventCode::OpenBaseWindow, {WindowType::RoomDeco, singleMHBox.info->mhType});
}

}  // namespace orv
