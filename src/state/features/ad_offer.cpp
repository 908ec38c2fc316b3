/*
 * Turns a table row into a gift sized to the player's progress, and hands it over after the video.
 * Make() fixes type and amount once, so GetReward() pays what was offered even if the income has
 * changed since. Paying also hides the button and books the next offer.
 */
#include "state/features/ad_offer.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "state/game_data.h"
#include "state/rules/pickers.h"
#include "state/rules/production.h"
#include "state/rules/rewards.h"
#include "state/rules/schedule.h"
#include "state/rules/screen_buttons.h"

namespace orv {
namespace {

constexpr int kShardsForAnOwnedCollection = 5;

}  // namespace

AdOffer AdOffer::Make(const AdEventInfo& row, bool isFromPopOutAd) {
  AdOffer offer{.rewardType = static_cast<ItemType>(row.rewardType),
                .rewardNum = row.rewardAmount,
                .isFromPopOutAd = isFromPopOutAd};
  // Offers from the floating button keep the full amount, others get a share: a ratio of 0.5 would
  // turn 300 coins into 150. Only coins and tickets are scaled.
  const auto scaled = [share = isFromPopOutAd ? 1 : DBase::SValue().topToPopOutRatio](int amount) {
    return RoundToInt(share * static_cast<float>(amount));
  };
  if (offer.rewardType == ItemType::Coin) {
    // Multiplied in a wider type and clamped, as a large income could overflow an int.
    offer.rewardNum =
        scaled(ClampToInt(int64_t{Game().TotalCoinProduct()} * DBase::SValue().adEventCoinRatio));
  } else if (offer.rewardType == ItemType::MHTicket) {
    offer.rewardNum = scaled(FunctionScript::GetAPopOutADTicket());
  } else if (offer.rewardType == ItemType::Collection) {
    offer.subID = FunctionScript::PickAvailableCollection();
    // A collection already owned becomes shards of the same one, so subID stays as picked.
    if (ValueOrZero(Game().baseInfo.collections, offer.subID).level > 0) {
      offer.rewardType = ItemType::CollectionShards;
      offer.rewardNum = kShardsForAnOwnedCollection;
    }
  }
  return offer;
}

void AdOffer::HideOnScreenIcon() {
  HideScreenButton(OnScreenDynamicBtn::ADReward);
  Schedule::NextAdOffer();
}

std::string AdOffer::Reason() const {
  return std::string(isFromPopOutAd ? "主界面广告事件_" : "抬头按钮广告事件_") +
         (rewardType == ItemType::Coin ? "金币" : "盲盒券");
}

void AdOffer::GetReward() const {
  CollectReward2Args reward{.source = "广告事件"};
  // A collection is given once, whatever amount the row holds.
  Rewards::Add(reward, rewardType, rewardType == ItemType::Collection ? 1 : rewardNum, subID);
  ++Game().dailyNums.watchedADEventTimes;
  EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut, reward);
  HideOnScreenIcon();
}

}  // namespace orv
