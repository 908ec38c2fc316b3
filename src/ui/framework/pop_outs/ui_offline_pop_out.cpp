/*
 * Works out what the time away has earned and keeps it in _offlineRewardCoin until a button pays
 * it. OpenWindow opens the window first and closes it again when there is nothing to offer, so the
 * steps that follow a close run in that case too. Pay empties the amount and closes, and both ways
 * of closing end in OfferSignIn. Init also registers the amount with the save system, so that
 * unclaimed coins are covered by a save.
 */
#include "ui/framework/pop_outs/ui_offline_pop_out.h"

#include "core/config/dbase.h"
#include "core/log.h"
#include "core/services/user_analytics_system.h"
#include "state/game_manager.h"
#include "state/rules/held_rewards.h"
#include "state/rules/production.h"
#include "state/save_load_manager.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr char kSource[] = "离线收益";
constexpr char kAdReason[] = "离线双倍奖励";

}  // namespace

void UIOffline_PopOut::Build(Node& root) {
  // The frame is given no close button, so the player leaves by claiming the coins.
  bg = &theme::Frame(root, "BG", {.title = "欢迎回来", .tone = Tone::Lilac, .size = {920, 0}});
  theme::Sparkles(theme::Picture(*bg, "Scene", "UI/night_takings", {784, 451}).GetNode(), "Sparkles",
                  {700, 360});
  theme::Paragraph(*bg, "Hint", "你不在的时候，乐园也在努力营业");
  coinPack = &theme::AsRow(theme::Wide(theme::Panel(*bg, "CoinPack"), 140));
  coinNumTxt = theme::Amount(*coinPack, "Coins", ItemType::Coin, Style::Gold).text;
  Node& buttons = theme::Row(*bg, "Buttons", {.gap = theme::kGap, .padding = {.top = 12}});
  theme::Button(buttons, "ClaimBtn", "领取", [this] { OnClickRewardBtn(); });
  theme::Pulse(
      theme::AdButton(buttons, "DoubleBtn", "双倍领取", [this] { OnClickDoubleBtn(); }, {400, 124}).GetNode(),
      0.04f);
}

void UIOffline_PopOut::Init() {
  // The save at the pause starts a new time away, so the coins on show would be lost with a kill.
  SaveLoadManager::HoldInTransit(
      *this, {.countAsHeld =
                  [this](SavedData& saved) {
                    if (_offlineRewardCoin != 0)
                      HeldRewards::Hold(
                          saved, {.rewardItems = {{ItemType::Coin, _offlineRewardCoin}}, .source = kSource});
                  },
              .finish =
                  [this] {
                    // The result tells whether there was anything to pay. The amount is zeroed as
                    // it is paid, so a later claim finds nothing.
                    if (_offlineRewardCoin == 0) return false;
                    Game().ChangeMoney(std::exchange(_offlineRewardCoin, 0), kSource, true);
                    return true;
                  }});
}

void UIOffline_PopOut::OpenWindow() {
  const auto& tuning = DBase::SValue();
  // The time is kept between zero and OfflineMax, so a clock set back gives no negative time and a
  // long absence earns no more than the maximum.
  const int secs =
      std::clamp(FunctionScript::GetOfflineTimeToInt(FunctionScript::TimeType::Second), 0, tuning.OfflineMax);
  // Coins from an earlier opening may still be on offer. They keep the window open below even when
  // this absence earns nothing.
  const bool unclaimed = _offlineRewardCoin != 0;
  PopOutWindow::OpenWindow();

  float& energy = Game().progress.SpdUpBtnEnergy;
  // The energy recovers for short absences too, and stops at 1: with 0.4 left and 0.8 recovered it
  // is 1, not 1.2.
  energy = std::min(1.0f, energy + tuning.spdUpBtnRecoverPerSec * static_cast<float>(secs));
  SendEvent(EventCode::UpdateSpdUpBtn);

  if (secs < tuning.OfflineStart) {
    LogCyan("离线时间{0}不足{1},不计离线奖励", secs, tuning.OfflineStart);
    if (!unclaimed) CloseWindowSilently();
    return;
  }
  const int earned = FunctionScript::GetOfflineCoins(secs);
  if (earned == 0) {
    // Unlike the silent close above, this one plays the closing sound and does not send the
    // contract event.
    if (!unclaimed) CloseWindow();
    return;
  }
  // New earnings add to what is unclaimed, so 300 waiting and 200 earned show as 500. The sum is
  // made in 64 bits and then clamped, so it cannot overflow an int.
  _offlineRewardCoin = ClampToInt(int64_t{_offlineRewardCoin} + earned);
  coinNumTxt->text = Format("× {0}", _offlineRewardCoin);
  coinPack->SetActive(true);
  Log(Format("获得离线奖励金币:{0}\t 离线时间:{1}秒", earned, secs));
  Game().progress.piggyBank->OffLineReward(secs);
  UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_show_button,
                             {{UserAnalyticsSystem::Property_reason, kAdReason}});
}

void UIOffline_PopOut::OnClickRewardBtn() {
  Pay(1);
}

void UIOffline_PopOut::OnClickDoubleBtn() {
  GameManager::Instance().WatchAD(WhileAlive(*this, [this] { Pay(2); }),
                                  {{UserAnalyticsSystem::Property_reason, kAdReason}});
}

void UIOffline_PopOut::Pay(int times) {
  // A video may report its reward after the single amount has been taken.
  if (_offlineRewardCoin == 0) return;
  // The amount is emptied in the same step that pays it, so a second call stops at the check
  // above. With 150 on offer, the single button pays 150 and the video 300.
  Game().ChangeMoney(ClampToInt(int64_t{std::exchange(_offlineRewardCoin, 0)} * times),
                     GetNode().WorldPosition(), kSource);
  CloseWindow();
}

void UIOffline_PopOut::CloseWindow() {
  PopOutWindow::CloseWindow();
  OfferSignIn();
}

void UIOffline_PopOut::CloseWindowSilently() {
  PopOutWindow::CloseWindowSilently();
  // The contract is offered on this path alone, and its event goes out before the one for the
  // sign-in.
  if (!Game().dailyNums.isContracted) SendEvent(EventCode::ShowContractPopOut, false);
  OfferSignIn();
}

void UIOffline_PopOut::OfferSignIn() {
  // signedDays is signed and size() is not, and std::cmp_less compares them by value. Once the
  // days signed reach the length of the table, there is nothing left to offer.
  if (!Game().dailyNums.isSigned && std::cmp_less(Game().recNums.signedDays, DBase::AllSignIns().size())) {
    SendEvent(EventCode::OpenBaseWindow, {WindowType::UISignIn});
  } else {
    LogCyan("今日已经签过到了, 签到界面不会开启");
  }
}

}  // namespace orv
