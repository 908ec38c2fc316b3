/*
 * Runs a button that speeds the game up while it is held and uses up energy meanwhile. A press
 * only arms a countdown; Update lets it run out, starts the speed-up and then takes energy each
 * frame until the button is released or nothing is left. The energy is kept in the game's
 * progress, not in the component, so it can also change from outside.
 */
#include "ui/framework/hud/speed_up_button.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/log.h"
#include "core/services/user_analytics_system.h"
#include "state/game_manager.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr float kHoldSeconds = 0.5f;
constexpr int kSpeed = 3;
constexpr int kSpeedUpSound = 56;

float& Energy() {
  return Game().progress.SpdUpBtnEnergy;
}

}  // namespace

void SpeedUpButton::OnAttach() {
  BuildEffect();
  // The click action is null because the button works by press and release, which the trigger
  // below reports separately.
  Node& button =
      theme::RoundButton(GetNode(), "SpdUpBtn", "UI/icon_speed", "加速", Tone::Mint, nullptr, 188).GetNode();
  auto& trigger = button.Add<EventTrigger>();
  trigger.onDown.Add([this](const PointerEvent&) { OnPressSpdUpBtn(); });
  trigger.onUp.Add([this](const PointerEvent&) { OnReleaseSpdUpBtn(); });
  theme::Holder(theme::Tag(button, "Hint", "长按", Tone::Orange))
      .AnchorTo(anchor::TopRight, {-14, -22})
      .Rotated(-12)
      .Scaled(0.85f);
  BuildBar();
}

// Only the upper half of the fill's range is in use, so the lower half lies outside the track.
void SpeedUpButton::BuildBar() {
  ProgressBar& bar = theme::Bar(GetNode(), "Energy", {176, 32}, Tone::Butter);
  bar.GetNode().At(8, -108);
  bottomPanelProgressFill = bar.fill;
  Node& window = bar.GetNode().AddChild("Window").Stretch(Insets::All(4));
  window.Add<Clip>();
  bar.fill->GetNode().SetParent(window, false);
  // The fill becomes twice as wide as the window, reaching one window width out to its left.
  // Energy 0 gives a fill amount of 0.5, which ends at the window's left edge; 0.5 gives 0.75, the
  // middle; 1 fills it.
  bar.fill->GetNode().Stretch().anchorMin.x = -1;
  theme::Icon(bar.GetNode(), "Bolt", "UI/bolt", 58).GetNode().AnchorTo(anchor::Left, {2, 2});
}

void SpeedUpButton::BuildEffect() {
  spdUpEffect = &GetNode().AddChild("SpdUpEffect").Hidden();
  theme::Rays(*spdUpEffect, "Rays", 480, theme::ColorOf(Tone::Butter));
  spdUpEffect->AddChild("Wind")
      .At(-1500, 1150)
      .Add<Particles>(ParticleStyle{.sprites = {RequireSprite("UI/streak")},
                                    .colors = {kWhite.WithAlpha(0.6f)},
                                    .rate = 14,
                                    .duration = 1,
                                    .loop = true,
                                    .area = {200, 2000},
                                    .lifetime = 2,
                                    .speed = {900, 1500},
                                    .direction = 0,
                                    .scale = {0.7f, 1.5f},
                                    .rotation = 90});
}

void SpeedUpButton::Init() {
  // Update redraws the bar only below full energy, so a refill to 1 made elsewhere needs this
  // event to show.
  Listen(EventCode::UpdateSpdUpBtn, [this] { RefreshBar(); });
  RefreshBar();
}

void SpeedUpButton::OnPressSpdUpBtn() {
  if (Energy() <= 0) return OfferRefill();
  pressingSpdUpBtn = true;
  holdOnDuration = kHoldSeconds;
}

void SpeedUpButton::OnReleaseSpdUpBtn() {
  pressingSpdUpBtn = isSpdUp = false;
  spdUpEffect->SetActive(false);
  GameManager::Instance().SetSpdUpRatio(1);
}

void SpeedUpButton::Update() {
  if (pressingSpdUpBtn && !isSpdUp) {
    holdOnDuration -= Time().unscaledDelta;
    if (holdOnDuration <= 0) BeginSpeedUp();
  }
  if (isSpdUp) {
    if (Energy() <= 0) {
      // Releasing clears the pressed flag too, so a finger still down cannot start again without a
      // new press.
      OnReleaseSpdUpBtn();
      OfferRefill();
      return RefreshBar();
    }
    // Counted in unscaled time, so the drain per real second does not grow with the game's speed.
    Energy() -= DBase::SValue().spdUpBtnReducePerSec * Time().unscaledDelta;
  }
  if (Energy() < 1) {
    RefreshBar();
    // Recovery also runs during a speed-up and offsets part of the drain.
    Energy() += DBase::SValue().spdUpBtnRecoverPerSec * Time().delta;
  }
}

void SpeedUpButton::BeginSpeedUp() {
  isSpdUp = true;
  spdUpEffect->SetActive(true);
  UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_Game_SpdUp);
  GameManager::Instance().SetSpdUpRatio(kSpeed);
  FunctionScript::PlaySAM(kSpeedUpSound);
}

void SpeedUpButton::OfferRefill() {
  LogCyan("弹出进度条不足的广告");
  SendEvent(EventCode::ShowADRefillSpdBtnPopOut);
}

void SpeedUpButton::RefreshBar() {
  bottomPanelProgressFill->fillAmount = 0.5f + 0.5f * Energy();
}

}  // namespace orv
