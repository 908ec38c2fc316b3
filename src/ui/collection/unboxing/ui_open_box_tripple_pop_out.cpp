/*
 * Opens three boxes together. Each box has two holders, one for itself and one for its lights
 * under the shared dimmed node, and both are moved and scaled alike so that the lights stay with
 * their box. OpenWindow puts them in the waiting pose, OnSwiped tweens them out to the triangle,
 * and CloseWindow sends a heart from each box.
 */
#include "ui/collection/unboxing/ui_open_box_tripple_pop_out.h"

#include "core/audio/play_sam.h"
#include "engine/base/format.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr float kWaitingScale = 0.52f;
constexpr float kOpenScale = 0.57f;
constexpr float kSpreadSeconds = 0.5f;

}  // namespace

void UIOpenBox_Tripple_PopOut::BuildStage(Node& stage) {
  // Three boxes' lights add up, and would white out the screen at full strength.
  constexpr float kDimmed = 0.6f;
  Node& back = stage.AddChild("Back");
  back.Add<Group>().alpha = kDimmed;
  rayLight = &theme::Rays(back, "RayLight", 3000, theme::ColorOf(Tone::Lilac));
  for (Node*& lights : lightParents_) lights = &back.AddChild("BoxLights");
  for (size_t i = 0; i < kBoxes; ++i) {
    boxParents[i] = &stage.AddChild(Format("Box{0}", i));
    singleMHBoxs[i].Build(*boxParents[i], *lightParents_[i]);
  }
}

void UIOpenBox_Tripple_PopOut::OpenWindow(const OpenboxArgs& args) {
  OpenBoxPopOut::OpenWindow(args);
  for (size_t i = 0; i < kBoxes; ++i) {
    // The pose is set outright, because an earlier opening may have left the holders spread out.
    for (Node* holder : {boxParents[i], lightParents_[i]}) holder->At(boxInitialPos[i]).Scaled(kWaitingScale);
  }
  rayLight->color.a = 0;
}

void UIOpenBox_Tripple_PopOut::OnSwiped() {
  for (size_t i = 0; i < kBoxes; ++i) {
    for (Node* holder : {boxParents[i], lightParents_[i]}) {
      tweenList.push_back(tween::Move(*holder, boxFinalPos[i], kSpreadSeconds));
      tweenList.push_back(tween::Scale(*holder, kOpenScale, kSpreadSeconds));
    }
  }
  // The rays wait until the boxes have finished their half second of spreading, and are at full
  // strength 2 s after the swipe.
  tweenList.push_back(tween::Fade(*rayLight, 1, 1).SetDelay(1));
}

void UIOpenBox_Tripple_PopOut::CloseWindow() {
  PopOutWindow::CloseWindow();
  // The callback goes with the last heart alone, so it is not handed over three times.
  for (size_t i = 0; i < kBoxes; ++i)
    FlyHeart(singleMHBoxs[i], i + 1 == kBoxes ? data.finishFlyingAct : nullptr);
  FunctionScript::PlaySAM(kHeartsFlySound);
}

}  // namespace orv
