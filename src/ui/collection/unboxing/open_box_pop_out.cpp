/*
 * Runs one opening from the entry of the boxes to the tap that closes it. OpenWindow resets
 * everything and starts Enter, which brings the boxes in and then shows the swipe hint. A swipe
 * starts Open, which triggers the shows and times sound and flash to the burst. The first box's
 * callback then leads to OnRevealed, which lets the player close. The hint's active flag and the
 * close button's interactable flag serve as the state between these steps.
 */
#include "ui/collection/unboxing/open_box_pop_out.h"

#include "core/audio/play_sam.h"
#include "core/audio/sound.h"
#include "core/effects/animator_call_back.h"
#include "engine/motion/animator.h"
#include "ui/collection/unboxing/stage.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/sliding_control.h"

namespace orv {
namespace {

constexpr int kSwipeSound = 38;
constexpr int kBurstSound = 28;
// Shorter than the half second Enter waits, so the boxes have arrived before a swipe can count.
constexpr float kEntrySeconds = 0.4f;

}  // namespace

// Children added later lie above earlier ones: the flash covers the stage, and BuildControls comes
// last so that its buttons aren't under the full-screen close button.
void OpenBoxPopOut::Build(Node& root) {
  rayCast = &stage::Darkness(root);
  stage::Spotlight(root);
  theme::Sparkles(root, "Dust", {1080, 1800});
  BuildStage(root.AddChild("Stage"));
  flash_ = &root.AddChild("Flash").Stretch().Add<Image>(kClear);
  BuildSwipeHint(root);
  hintTxt = &stage::ContinueHint(root);
  closeBtn = &stage::TapAnywhere(root);
  slidingCtrl = &root.Add<SlidingControl>(false, true);
  BuildControls(root);
}

void OpenBoxPopOut::BuildSwipeHint(Node& root) {
  constexpr float kCycle = 1.3f;
  openHint = &root.AddChild("OpenHint").At(0, -560);
  Timeline& loop = openHint->Add<Animator>().AddState("Swipe", kCycle).Loop();
  // The chevrons stand at -60, 10 and 80 and light up at 0.3, 0.44 and 0.58, so the light runs
  // upwards. The last is dim again at 1.18, within the 1.3 second cycle.
  for (int i = 0; i < 3; ++i) {
    const float step = static_cast<float>(i), lit = 0.3f + 0.14f * step;
    Image& chevron = theme::Icon(*openHint, "Chevron", "UI/chevron", 130);
    chevron.GetNode().At(0, -60 + 70 * step);
    loop.Alpha(chevron, {{lit - 0.2f, 0.3f}, {lit, 1}, {lit + 0.6f, 0.3f}});
  }
  Image& finger = stage::Piece(*openHint, "Finger", "UI/hand");
  finger.GetNode().At(130, 0);
  // The finger has faded out by 1.05, so its jump back to the start of the loop isn't seen.
  loop.Y(finger.GetNode(), {{0.2f, 30}, {0.75f, 400, Ease::InOutCubic}})
      .Scale(finger.GetNode(), {{0, 1.2f}, {0.2f, 1}, {0.75f, 1}, {1, 1.15f}})
      .Alpha(finger, {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1.05f, 0}});
  theme::Pulse(theme::Label(*openHint, "Text", "向上滑动 打开盲盒", Style::Title).GetNode().At(0, -230),
               0.04f, kCycle);
}

void OpenBoxPopOut::Init() {
  PopOutWindow::Init();
  slidingCtrl->slideUpAct = [this] { OpenBox(); };
  // Has to be read before OpenWindow sets the mask's alpha to 0, as Enter fades back to this
  // value.
  originalMaskAlpha = rayCast->color.a;
  // All boxes run the same show at once, so only the first one reports; otherwise OnRevealed would
  // run once for each box.
  Boxes().front().controllerCallBack->callBackAct = [this] { OnRevealed(); };
}

void OpenBoxPopOut::OpenWindow(const OpenboxArgs& args) {
  PopOutWindow::OpenWindow();
  data = args;
  // Routines and tweens of an earlier opening go first, or they would move the boxes after the
  // reset.
  StopAllRoutines();
  for (Tween& tween : tweenList) tween.Kill();
  tweenList.clear();
  size_t index = 0;
  // Needs an id for each box, in the order of Boxes().
  for (SingleMHBox_OpenBox& box : Boxes()) box.ResetBox(data.boxIds.at(index++));
  openHint->SetActive(false);
  hintTxt->GetNode().SetActive(false);
  closeBtn->interactable = false;
  rayCast->color.a = 0;
  StartRoutine(Enter());
}

Routine OpenBoxPopOut::Enter() {
  if (Sound::Instance().CurrentMusicSourceVolume() != 0) Sound::Instance().FadeMusic(false);
  for (SingleMHBox_OpenBox& box : Boxes()) {
    tweenList.push_back(tween::MoveLocal(*box.mainBox, {0, 0}, kEntrySeconds).SetEase(Ease::OutCubic));
    tweenList.push_back(tween::Scale(*box.mainBox, 1, kEntrySeconds).SetEase(Ease::OutBack));
  }
  tweenList.push_back(tween::Fade(*rayCast, originalMaskAlpha, 1).SetEase(Ease::OutQuart));
  co_await Seconds(0.5f);
  openHint->SetActive(true);
}

void OpenBoxPopOut::OpenBox() {
  // The visible hint is the permission to open. Swipes during the entry are ignored, and so are
  // repeated ones, since Open hides the hint first.
  if (openHint->ActiveSelf()) StartRoutine(Open());
}

Routine OpenBoxPopOut::Open() {
  openHint->SetActive(false);
  FunctionScript::PlaySAM(kSwipeSound);
  for (SingleMHBox_OpenBox& box : Boxes()) box.animator->SetTrigger("OpenBox");
  OnSwiped();
  // Counted from the trigger above, so what follows meets the moment the lid comes off.
  co_await Seconds(SingleMHBox_OpenBox::kBurstTime);
  for (const SingleMHBox_OpenBox& box : Boxes()) stage::Burst(GetNode(), *box.coverImg);
  FunctionScript::PlaySAM(kBurstSound);
  flash_->color.a = 0.5f;
  tween::Fade(*flash_, 0, 0.14f);
  OnBurst();
}

void OpenBoxPopOut::OnRevealed() {
  hintTxt->GetNode().SetActive(true);
  hintTxt->color.a = 0;
  tween::Fade(*hintTxt, 0.5f, 0.5f);
  closeBtn->interactable = true;
  Sound::Instance().FadeMusic(true);
}

void OpenBoxPopOut::FlyHeart(const SingleMHBox_OpenBox& from, Action finishAct) const {
  SendEvent(EventCode::ShowCollectReward1PopOut,
            {.type = ItemType::Heart,
             .number = 1,
             .startPt = from.mhBoxImg->GetNode().WorldPosition(),
             .endPt = data.flyingTarget ? data.flyingTarget->WorldPosition() : Vec2(0),
             .finishAct = std::move(finishAct)});
}

}  // namespace orv
