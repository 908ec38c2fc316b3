/*
 * Offers one closed box whose series the player can narrow down by shaking it. A shake asks Dealer
 * for a series to rule out and starts an animation, and the animation's callback then covers that
 * series' slot. The box is bought with coins or taken for a video, and both ways end in
 * OpenTheBox, which closes the window and sends the box to the opening pop-out. A tick keeps the
 * leaving time current and closes the window once the offer's deadline changes.
 */
#include "ui/activity/dealer/ui_fashion_man.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/const/messages.h"
#include "core/effects/animator_call_back.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "core/services/user_analytics_system.h"
#include "core/time/game_time.h"
#include "engine/base/format.h"
#include "engine/motion/animator.h"
#include "state/features/dealer.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "state/rules/screen_buttons.h"
#include "state/services/ad_base.h"
#include "ui/activity/shop/shop_scene.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

using AllExtension::ToLocal;

constexpr int kShakeSound = 20;

AnalyticsProps Reason() {
  return {{UserAnalyticsSystem::Property_reason, "潮玩达人"}};
}

}  // namespace

void UIFashionMan::Init() {
  WindowBase::Init();
  // The shake ends through this callback. Without it isShakingAnim would stay set and the box
  // would ignore further taps until the window is opened again.
  blindBox->GetNode().Get<AnimatorCallBack>()->callBackAct = [this] { ShakeFinish(); };
}

int UIFashionMan::openS() const {
  return UISound::kOpen;
}

void UIFashionMan::OpenWindow() {
  WindowBase::OpenWindow();
  if (!IsOpen()) return;
  // Closing in the middle of a shake can leave the flag set, so each opening starts afresh.
  isShakingAnim = false;
  // With no saved offer an empty one stands in, which hides every slot.
  ShowCandidates(gd->progress.fashionMan.value_or(FashionManStruct{}));
  // The price is read once per opening. The label, the check for enough money and the purchase all
  // use this value, so the player is charged what is shown.
  price = Dealer::Price();
  priceTxt->Set(price);
  ShowOffer();
  if (Dealer::IsBoxForSale()) dealer_->Say(ToLocal("点点盒子摇一摇，\n听得出是哪个系列吗？"));
  fashionLeaveTime = Deadline::DueAt(Const::TEvent_RefreshFashionMan);
  theme::Holder(*timerHint).SetActive(fashionLeaveTime.has_value());
  GameManager::Instance().countSystem->RegisterUpdateAction([this](DateTime now) { ShowTimer(now); },
                                                            Const::TUpdate_FashionManLeaveInWindow, this);
  UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_show_button, Reason());
  HideScreenButton(OnScreenDynamicBtn::FashionMan);
}

void UIFashionMan::ShowCandidates(const FashionManStruct& offer) {
  slot_Dic.clear();
  // With no offer yet there is nothing to choose between.
  candidates_->SetActive(!offer.possibleSeriesList.empty());
  for (size_t i = 0; i < slots.size(); ++i) {
    const bool used = i < offer.possibleSeriesList.size();
    theme::Holder(*slots[i].iconImg).SetActive(used);
    if (!used) continue;
    const int series = offer.possibleSeriesList[i];
    // Series ruled out by earlier shakes are passed as excluded, so they are still marked when the
    // window is opened again.
    slots[i].Show(series, Contains(offer.currentExcludeSeries, series));
    slot_Dic[series] = &slots[i];
  }
}

void UIFashionMan::ShowOffer() {
  const auto& offer = gd->progress.fashionMan;
  shakeTimesTxt->text =
      Format(ToLocal("摇 {0}/{1} 次"), offer ? offer->shakeTimes : 0, DBase::SValue().shakeTimes);
  const bool forSale = Dealer::IsBoxForSale();
  buyBtn->interactable = adBtn->interactable = blindBoxBtn->interactable = forSale;
  halo_->SetActive(forSale);
  soldSign_->SetActive(!forSale);
  if (!forSale) dealer_->Say(ToLocal("这盒已经出手啦，\n下次给你带更酷的！"));
}

void UIFashionMan::ShowTimer(DateTime now) {
  // The deadline has fired, and the offer on the screen is gone.
  if (Deadline::DueAt(Const::TEvent_RefreshFashionMan) != fashionLeaveTime) return CloseWindow();
  // Money can change while the window is open, so this is checked on each tick, before the return
  // for an offer without a deadline.
  priceTxt->SetAffordable(gd->Money() >= price);
  if (!fashionLeaveTime) return;
  timerHint->text =
      Format(ToLocal("潮玩达人在{0}后刷新"), FunctionScript::PrintTime(*fashionLeaveTime - now, true, false));
}

void UIFashionMan::OnClickBox() {
  if (isShakingAnim) return;
  const int ruledOut = Dealer::Shake();
  // Zero means the shake ruled nothing out, so there is no sound and no animation.
  if (ruledOut == 0) return;
  FunctionScript::PlaySAM(kShakeSound);
  isShakingAnim = true;
  tmpExcludeID = ruledOut;
  // The shake count is updated at once, while the ruled out series waits in tmpExcludeID until the
  // animation ends.
  ShowOffer();
  blindBox->SetTrigger("Shaking");
}

void UIFashionMan::ShakeFinish() {
  SlotInFashionMan* slot = ValueOrZero(slot_Dic, tmpExcludeID);
  // No slot matches when the window was closed during the shake, as CloseWindow sets the id to -1.
  // The flag is then reset by the next opening.
  if (!slot) return;
  slot->FadeInCover();
  isShakingAnim = false;
  if (Dealer::IsBoxForSale()) dealer_->Say(Format(ToLocal("听这动静……\n肯定不是{0}！"), slot->nameTxt->text));
}

void UIFashionMan::OnClickBuy() {
  if (gd->Money() < price)
    return SendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(Const::NotEnoughMoney));
  // BuyBox returns zero when it sells nothing, and then no box is opened.
  if (const int toy = Dealer::BuyBox(price)) OpenTheBox(toy);
}

// The offer is used up as the video starts, and stays so if that ends early.
void UIFashionMan::OnClickAD() {
  if (!Dealer::IsBoxForSale()) return;
  // With no video to show, the request only brings its warning.
  if (!AdBase::CanWatch()) return GameManager::Instance().WatchAD(nullptr, Reason());
  // The toy's id is captured by value, so the callback can still deliver it if the offer has been
  // replaced by the end of the video.
  const int toy = Dealer::TakeBox();
  ShowOffer();
  GameManager::Instance().WatchAD(WhileAlive(*this, [this, toy] { OpenTheBox(toy); }), Reason());
}

void UIFashionMan::OpenTheBox(int openedBoxID) {
  // The toy is received before the window closes and the pop-out is asked for, so getting it does
  // not depend on either.
  Dealer::Receive(openedBoxID);
  // The dealer may have left during the video.
  if (IsOpen()) CloseWindow();
  SendEvent(EventCode::ShowOpenBoxPopOut, {.boxIds = {openedBoxID}});
}

void UIFashionMan::CloseWindow() {
  WindowBase::CloseWindow();
  GameManager::Instance().countSystem->UnRegisterUpdateAct(Const::TUpdate_FashionManLeaveInWindow);
  // A shake callback that comes after closing finds no slot under -1 and does nothing.
  tmpExcludeID = -1;
}

}  // namespace orv
