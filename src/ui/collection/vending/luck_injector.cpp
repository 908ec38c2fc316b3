/*
 * Moves the player's luck points into the machine while the button is held. A press starts Inject,
 * which puts in whole points at a growing rate; a full gauge ends the hold through
 * ReleaseInjectBtn_Full, and an early release ends it and refunds the points. isInjecting marks
 * the hold and keeps it from being ended twice. LateUpdate redraws the gauge, words and button
 * from the game's state, so the methods of the hold leave those alone.
 */
#include "ui/collection/vending/luck_injector.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/engine.h"
#include "state/features/vending.h"
#include "state/game_data.h"
#include "state/save_load_manager.h"
#include "state/saved_data.h"
#include "ui/collection/vending/single_vending_machine.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr int kReleasedSound = 45;
constexpr int kFillSound = 46;
constexpr int kFullSound = 48;
constexpr float kGlowSeconds = 0.3f;

constexpr Vec2 kGauge{470, 62};
constexpr float kGaugeX = -90;
constexpr float kCloverX = -336;
constexpr float kClover = 104;
// How far the clover reaches over the gauge's left end.
constexpr float kUnderClover = kCloverX + kClover / 2 - (kGaugeX - kGauge.x / 2);
constexpr float kWordsMargin = 12;

ParticleStyle LuckStream() {
  return {.sprites = {RequireSprite("Icons/欧气")},
          .rate = 14,
          .duration = 1,
          .loop = true,
          .playOnEnable = false,
          .area = {120, 20},
          .lifetime = {0.6f, 0.8f},
          .speed = {700, 1000},
          .direction = {105, 135},
          .scale = {0.35f, 0.6f},
          .spin = {-300, 300}};
}

}  // namespace

void LuckInjector::OnAttach() {
  Node& row = GetNode();
  gauge_ = &theme::Bar(row, "Gauge", kGauge, Tone::Leaf);
  gauge_->GetNode().At(kGaugeX, 0);
  // The words keep to the part of the gauge that the clover leaves, and shrink to fit it.
  words_ =
      &theme::Line(gauge_->GetNode(), "Words", "", Style::Light, kGauge.x - kUnderClover - 2 * kWordsMargin);
  // kUnderClover is -336 + 52 - (-90 - 235) = 41, so the words may be 470 - 41 - 24 = 405 wide,
  // and their centre moves 20.5 to the right, to the middle of the free part.
  words_->GetNode().At(kUnderClover / 2, 1);
  fullGlow_ = &row.AddChild("FullGlow").At(kCloverX, 0);
  theme::Rays(*fullGlow_, "Rays", 280, theme::ColorOf(Tone::Butter));
  theme::Sparkles(*fullGlow_, "Sparkles", {560, 90}).GetNode().At(230, 0);
  clover_ = &theme::Icon(row, "Clover", "Icons/欧气", kClover).GetNode().At(kCloverX, 0);

  // The button has no click action of its own. A hold needs both its ends, so the trigger below
  // reports the press and the release.
  button_ = &theme::Button(row, "InjectBtn", "按住注入", nullptr, {.tone = Tone::Mint, .size = {228, 96}});
  Node& button = button_->GetNode().At(280, -4);
  auto& trigger = button.Add<EventTrigger>();
  trigger.onDown.Add([this](const PointerEvent&) { PressOnInjectBtn(); });
  trigger.onUp.Add([this](const PointerEvent&) { ReleaseInjectBtn(); });
  injectHighLight = &theme::Cover(button, "HighLight", "UI/highlight", Insets::All(-22));
  stream_ = &row.AddChild("Stream").At(280, 40).Add<Particles>(LuckStream());
  // Points on their way in are still the player's until the gauge is full: a game closed or killed in the
  // middle of a hold, which never sees its release, comes back with them.
  SaveLoadManager::HoldInTransit(*this, {.countAsHeld = [this](SavedData& saved) {
    if (isInjecting) Vending::RefundLuck(saved.baseInfo, saved.progress);
  }});
}

void LuckInjector::LateUpdate() {
  constexpr float kCatchUp = 14;  // the bar glides after the points, which move in whole steps
  const SValue& values = DBase::SValue();
  const int inMachine = Game().progress.currentOhPoint_VendorMachines;
  const bool isFull = Vending::IsFull();
  // A full gauge counts as 1 whatever the points say. The casts keep 30 of 100 from becoming 0 in
  // a whole-number division.
  const float level = isFull ? 1 : static_cast<float>(inMachine) / static_cast<float>(values.ohPointLimit);
  // At 60 frames a second the factor is 14 / 60, about 0.23, so the bar covers nearly a quarter of
  // the remaining gap in each frame.
  gauge_->Set(Lerp(gauge_->fill->fillAmount, level, kCatchUp * Time().unscaledDelta));
  words_->text = isFull ? Format(AllExtension::ToLocal("下一抽至少{0}星！"), values.opGuarantee)
                        : Format(AllExtension::ToLocal("欧气:{0}/{1}"), inMachine, values.ohPointLimit);
  button_->label->text = AllExtension::ToLocal(isFull ? "欧气满满" : "按住注入");
  // The hold is tested beside the points because it may have taken the player's last one, and the
  // button should not turn to stone under the finger.
  button_->SetTone(isFull ? Tone::Pink : isInjecting || Game().OHPoint() > 0 ? Tone::Mint : Tone::Stone);
  fullGlow_->SetActive(isFull);
}

// Drops a hold at once, without the sound and the fades of EndInjection. As isInjecting is then
// false, a release that arrives later does no more than stop the fill sound.
void LuckInjector::Reset() {
  isInjecting = false;
  injectCoroutine.Stop();
  injectHighLight->color.a = 0;
  stream_->StopEmitting();
}

void LuckInjector::PressOnInjectBtn() {
  if (isInjecting || Vending::IsFull() || Game().OHPoint() <= 0) return;
  isInjecting = true;
  injectCoroutine = StartRoutine(Inject());
  FadeLightIn(*injectHighLight, kGlowSeconds);
  fillAudioSource = FunctionScript::PlaySAM(kFillSound);
  FadeLightIn(bodyLight_, 0.2f);
  stream_->Play();
}

// The rate starts at 5 points a second, gains 5 each second and so reaches its cap of 10 after one
// second. The loop wakes once a frame until the gauge is full.
Routine LuckInjector::Inject() {
  float rate = injectSpd;
  float accumulated = 0;
  while (!Vending::IsFull()) {
    co_await NextFrame();
    // Running out of points does not end the hold. The sound and the stream stop, but the loop
    // keeps waiting, and a release still refunds what went in.
    if (Game().OHPoint() <= 0) {
      StopFillSound();
      stream_->StopEmitting();
      continue;
    }
    rate = std::min(rate + Time().delta * injectAcc, 2 * injectSpd);
    accumulated += rate * Time().delta;
    if (accumulated <= 1) continue;
    // Whole points go in and the rest is carried over: 1.08 puts in 1 and keeps 0.08, so slow
    // frames and fast ones add up to the same rate.
    const int points = TruncToInt(accumulated);
    accumulated -= static_cast<float>(points);
    Vending::InjectLuck(points);
  }
  ReleaseInjectBtn_Full();
}

// When the gauge has filled during the hold, the finger still lifts later. The hold is over by
// then, so this returns before the refund and the points stay in.
void LuckInjector::ReleaseInjectBtn() {
  StopFillSound();
  if (Vending::IsFull()) return ReleaseInjectBtn_Full();
  if (!isInjecting) return;
  EndInjection(kReleasedSound);
  // isInjecting is already false here, so a save made from now on does not refund the same points
  // again.
  Vending::RefundLuck();
}

void LuckInjector::ReleaseInjectBtn_Full() {
  if (!isInjecting) return;
  // The source is forgotten, not stopped, so the fill sound may play out and the later release
  // finds nothing to stop.
  fillAudioSource = nullptr;
  EndInjection(kFullSound);
  tween::PunchScale(*clover_, Vec2(0.6f), 0.7f, 6);
}

void LuckInjector::EndInjection(int sound) {
  isInjecting = false;
  // On a full gauge this is reached from inside Inject itself, which has nothing left to do after
  // the call.
  injectCoroutine.Stop();
  FunctionScript::PlaySAM(sound);
  FadeLightOut(*injectHighLight, kGlowSeconds);
  FadeLightOut(bodyLight_, 0.25f);
  stream_->StopEmitting();
}

// The source is then let go: it goes back to a pool, and may be playing something else by the release.
void LuckInjector::StopFillSound() {
  if (const Ref<AudioSource> source = std::exchange(fillAudioSource, nullptr)) source->Stop();
}

}  // namespace orv
