/*
 * Offers a video in return for a full speed-up button. OpenWindow shows the energy left,
 * WatchADRefill starts the video, and Refill, run as its reward, sets the energy and tells the
 * button through an event.
 */
#include "ui/framework/pop_outs/ui_refill_spd_up_btn_pop_out.h"

#include "core/services/user_analytics_system.h"
#include "state/game_manager.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

// The showing of the offer and the video itself are reported with the same reason, so the two can
// be matched in the analytics.
AnalyticsProps AdSource() {
  return {{UserAnalyticsSystem::Property_reason, "充能加速环"}};
}

}  // namespace

void UIRefillSpdUpBtn_PopOut::Build(Node& root) {
  bg = &theme::Frame(root, "BG",
                     {.title = "能量用完了", .tone = Tone::Mint, .size = {860, 0}, .close = &closeBtn});
  Node& stage = theme::Wide(theme::Card(*bg, "Stage", Tone::Mint), 400);
  theme::Rays(stage, "Rays", 400, theme::ColorOf(Tone::Butter)).GetNode().At(0, 30);
  theme::Bob(theme::Icon(stage, "Icon", "UI/icon_speed", 240).GetNode().At(0, 44));
  theme::Sparkles(stage, "Sparkles", {600, 320});
  bar_ = &theme::Bar(stage, "Bar", {460, 52}, Tone::Butter);
  theme::Icon(bar_->GetNode().At(0, -122), "Bolt", "UI/bolt", 96).GetNode().AnchorTo(anchor::Left);
  theme::Paragraph(*bg, "Hint", "看一段视频就能充满能量，\n让乐园继续三倍速运转！");
  theme::AdButton(*bg, "AdBtn", "立即充满", [this] { WatchADRefill(); }, {420, 124});
}

int UIRefillSpdUpBtn_PopOut::openS() const {
  return UISound::kOpen;
}

void UIRefillSpdUpBtn_PopOut::OpenWindow() {
  // The base call plays the sound that openS names.
  PopOutWindow::OpenWindow();
  // The bar tells the truth: what is left, which is nothing when the button ran dry.
  bar_->Set(Game().progress.SpdUpBtnEnergy);
  UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_show_button, AdSource());
}

void UIRefillSpdUpBtn_PopOut::WatchADRefill() {
  GameManager::Instance().WatchAD(WhileAlive(*this, [this] { Refill(); }), AdSource());
}

void UIRefillSpdUpBtn_PopOut::Refill() {
  Game().progress.SpdUpBtnEnergy = 1;
  // The energy is a plain field, so the change has to be announced for the button to redraw.
  SendEvent(EventCode::UpdateSpdUpBtn);
  // The player may have closed the pop-out before the reward arrives. The refill still counts, but
  // closing again would repeat the closing sound.
  if (IsOpen()) CloseWindow();
}

}  // namespace orv
