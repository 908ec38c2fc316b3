/*
 * Offers a gift in return for watching an advertisement. OpenWindow turns its arguments into an
 * AdOffer held in offer_, and ShowOffer draws that offer on the postcard. One button then requests
 * the ad with the gift as its callback, the other drops the offer, and both close the window. The
 * reason reported when the offer is shown is the one sent with the ad request.
 */
#include "ui/activity/offers/ui_ad_reward_pop_out.h"

#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "core/services/user_analytics_system.h"
#include "engine/base/format.h"
#include "engine/motion/tween.h"
#include "state/game_manager.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {

void UIAdReward_PopOut::Build(Node& root) {
  theme::Veil(root, theme::Shade::Deep);
  bg = &root.AddChild("BG").Sized(940, 1400);
  Node& gift = bg->AddChild("Gift").At(0, 420);
  theme::Rays(gift, "Rays", 1100);
  Node& card = theme::Picture(*bg, "Card", "Offers/postcard").GetNode().At(0, -230);
  titleImg = &theme::Picture(*bg, "TitleImg", "", {680, 560});
  // Centred on the gift node, so the rays created earlier shine from behind the picture.
  theme::Pulse(titleImg->GetNode().At(gift.position), 0.03f, 1.6f);
  theme::Sparkles(titleImg->GetNode(), "Sparkles", {760, 480});
  extraHeader = &theme::Holder(theme::Ribbon(*bg, "ExtraHeader", "惊喜礼物", Tone::Coral, 640)).At(0, 130);

  contentTxt = &theme::TextBox(card, "Content", "", Style::Number, {720, 130});
  contentTxt->GetNode().At(0, 206);
  Node& reward = theme::Row(card, "Reward", {.gap = 30}).At(0, 6);
  Node& stamp = theme::Picture(reward, "Stamp", "Offers/stamp").GetNode();
  rewardIcon = &theme::Icon(stamp, "Icon", "", 140);
  rewardIconShard =
      &theme::Float(theme::Icon(stamp, "Shard", "UI/shard", 76).GetNode(), anchor::TopRight, {-26, -26});
  rewardNumTxt = &theme::Label(reward, "Amount", "", Style::Gold);

  Node& buttons = theme::Row(card, "Buttons").At(0, -240);
  theme::Button(buttons, "GiveUpBtn", "不用了", [this] { GiveUpAD(); },
                {.tone = Tone::Orange, .size = {280, 132}});
  theme::Pulse(
      theme::AdButton(buttons, "WatchAdBtn", "免费领取", [this] { OnClickWatchAd(); }, {420, 132}).GetNode(),
      0.04f);
}

int UIAdReward_PopOut::openS() const {
  return UISound::kOpen;
}

void UIAdReward_PopOut::OpenWindow(const MainSceneAdArgs& args) {
  using namespace UserAnalyticsSystem;
  PopOutWindow::OpenWindow();
  Event(args.isPopOutIcon ? Event_Mainscene_Ad : Event_TopAddBtn_Ad);
  // ShowOffer and the reason reported below both read offer_, so it must be replaced before either
  // runs.
  offer_ = AdOffer::Make(*args.adEventInfo, args.isPopOutIcon);
  ShowOffer(*args.adEventInfo);
  // A tween left from an earlier opening would fight over the same scale. The ribbon restarts at
  // zero, and OutBack carries it slightly past full size before it settles.
  tween::Kill(*extraHeader);
  tween::Scale(extraHeader->Scaled(0), 1, 0.5f).SetEase(Ease::OutBack);
  Event(Event_show_button, {{Property_reason, offer_.Reason()}});
}

void UIAdReward_PopOut::ShowOffer(const AdEventInfo& pickedAdInfo) {
  const bool shards = offer_.rewardType == ItemType::CollectionShards;
  // Whole collections and shards share the collection's own text; the shard badge is for shards
  // alone.
  const bool collection = shards || offer_.rewardType == ItemType::Collection;
  rewardIcon->sprite = FunctionScript::GetItemIconByType(offer_.rewardType, offer_.subID);
  rewardIconShard->SetActive(shards);
  contentTxt->text = AllExtension::ToLocal(
      collection ? DBase::allCollectionsByType()[offer_.subID].front()->uniFunction : pickedAdInfo.des);
  rewardNumTxt->text = Format("× {0}", offer_.rewardNum);
  titleImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::AdReward, pickedAdInfo.titleFile);
}

// The click itself grants nothing: the gift is handed out by the callback passed to WatchAD.
void UIAdReward_PopOut::OnClickWatchAd() {
  CloseWindow();
  // A copy: another offer may be opened before the video reports.
  GameManager::Instance().WatchAD(WhileAlive(*this, [offer = offer_] { offer.GetReward(); }),
                                  {{UserAnalyticsSystem::Property_reason, offer_.Reason()}});
}

// Declining also hides the on-screen icon, whether or not the window was opened from it.
void UIAdReward_PopOut::GiveUpAD() {
  AdOffer::HideOnScreenIcon();
  CloseWindow();
}

}  // namespace orv
