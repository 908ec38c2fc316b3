// The machine during a draw.

#include "ui/collection/vending/single_vending_machine.h"

#include "engine/motion/animator.h"
#include "ui/collection/unboxing/stage.h"
#include "ui/collection/vending/showcase.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr char kCoverAnim[] = "CoverAnim";
constexpr float kBlinkSeconds = 0.5f;
constexpr float kWhirlSeconds = 2.5f;
constexpr float kDeliverySeconds = 2;

}  // namespace

void FadeLightIn(Image& light, float seconds) {
  // An older fade-out left running would fight over the alpha and switch the light off when it
  // ended.
  tween::Kill(light);
  light.SetEnabled(true);
  light.color.a = 0;
  tween::Fade(light, 1, seconds);
}

void FadeLightOut(Image& light, float seconds) {
  tween::Kill(light);
  tween::Fade(light, 0, seconds).OnComplete([&light] { light.SetEnabled(false); });
}

void SingleVendingMachine::Reset() {
  // Stops StartCo wherever it is waiting, so its ending, with the final action, does not run. That
  // is why the button scale, lights and cover are put back by hand here.
  StopAllRoutines();
  coverAnim->SetBool(kCoverAnim, false);
  mainBodyLight->SetEnabled(false);
  for (Image* light : lights) light->SetEnabled(false);
  drawBtnTrans->Scaled(1);
  tripleDrawBtnTrans->Scaled(1);
  busyNote_->SetActive(false);
}

void SingleVendingMachine::OpenWindow() {
  usedPar->SetActive(false);
  boxHighlighPar->SetActive(false);
  showcase_->Restock();
  UpdateUnlockSeries(false);
}

void SingleVendingMachine::LoadBoxes(const std::vector<int>& series) {
  for (size_t i = 0; i < boxImgs.size(); ++i) {
    // Pictures beyond the list are switched off, so a single draw shows just the first.
    boxImgs[i]->SetEnabled(i < series.size());
    if (i < series.size()) boxImgs[i]->sprite = stage::SeriesBox(series[i]);
  }
}

void SingleVendingMachine::StartAnim(bool isInject) {
  ScaleDrawButtons(0);
  StartRoutine(StartCo());
  boxHighlighPar->SetActive(false);
  usedPar->SetActive(isInject);
  selectModeBtn->interactable = false;
  busyNote_->SetActive(true);
  showcase_->Whirl(kWhirlSeconds);
  tween::PunchRotation(*body_, 0.5f, kWhirlSeconds, 12);
}

void SingleVendingMachine::ScaleDrawButtons(float scale) {
  for (Node* button : {drawBtnTrans, tripleDrawBtnTrans}) {
    // A shrink may still be running when the buttons are told to grow, and the two would pull
    // against each other.
    tween::Kill(*button);
    tween::Scale(*button, scale, 0.3f);
  }
}

Routine SingleVendingMachine::StartCo() {
  FadeLightIn(*mainBodyLight, 0.5f);
  StartRoutine(FlashWhiteLight());
  // Lights 0 and 1 take turns, half a second each, which makes 2 seconds; the delivery adds 2
  // more. A fade-out lasts 0.7 seconds, so it is still running when its light's next turn comes,
  // and FadeLightIn cuts it short.
  for (int blink = 0; blink < 4; ++blink) {
    Image& light = *lights[blink % 2];
    FadeLightIn(light, kBlinkSeconds);
    co_await Seconds(kBlinkSeconds);
    FadeLightOut(light, 0.7f);
  }
  FadeLightIn(*lights[0], kBlinkSeconds);
  FadeLightIn(*lights[1], kBlinkSeconds);
  coverAnim->SetBool(kCoverAnim, true);
  co_await Seconds(kDeliverySeconds);

  usedPar->SetActive(false);
  // Calls a copy, so that the running action stays alive even if it leads to a new SetFinalAct.
  if (const Action action = finalAct) action();
  selectModeBtn->interactable = true;
  ScaleDrawButtons(1);
  ResetWithAnim();
}

Routine SingleVendingMachine::FlashWhiteLight() {
  Image& flash = *lights[2];
  tween::Kill(flash);
  // The previous draw ended by fading this light to alpha 0, and without a fresh colour the flash
  // would be invisible.
  flash.color = kWhite;
  // Twenty steps of 0.1 seconds span the four blinks. The last step, 19, is odd and leaves the
  // flash on until ResetWithAnim fades it.
  for (int i = 0; i < 20; ++i) {
    flash.SetEnabled(i % 2 == 1);
    co_await Seconds(0.1f);
  }
}

void SingleVendingMachine::ResetWithAnim() {
  coverAnim->SetBool(kCoverAnim, false);
  busyNote_->SetActive(false);
  for (Image* light : lights) FadeLightOut(*light, 0.3f);
  FadeLightOut(*mainBodyLight, 0.25f);
}

}  // namespace orv
