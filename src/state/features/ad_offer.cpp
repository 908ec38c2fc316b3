#include "state/features/ad_offer.h"

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/helpers/containers.h"
#include "state/game_data.h"
#include "state/rules/deadlines.h"
#include "state/rules/pickers.h"
#include "state/rules/production.h"
#include "state/rules/screen_buttons.h"

namespace orv {
namespace {

constexpr int kShardsForAnOwnedCollection = 5;

}  // namespace

AdOffer AdOffer::Make(const AdEventInfo& row, bool isFromPopOutAd) {
  AdOffer offer{.rewardType = static_cast<ItemType>(row.rewardType),
                .rewardNum = row.rewardAmount,
                .isFromPopOutAd = isFromPopOutAd};
  const auto scaled = [share = isFromPopOutAd ? 1 : DBase::SValue().topToPopOutRatio](int amount) {
    return RoundToInt(share * static_cast<float>(amount));
  };
  if (offer.rewardType == ItemType::Coin) {
    offer.rewardNum =
        scaled(ClampToInt(int64_t{Game().TotalCoinProduct()} * DBase::SValue().adEventCoinRatio));
  } else if (offer.rewardType == ItemType::MHTicket) {
    offer.rewardNum = scaled(FunctionScript::GetAPopOutADTicket());
  } else if (offer.rewardType == ItemType::Collection) {
    offer.subID = FunctionScript::PickAvailableCollection();
    if (ValueOrZero(Game().baseInfo.collections, offer.subID).level > 0) {
      offer.rewardType = ItemType::CollectionShards;
      offer.rewardNum = kShardsForAnOwnedCollection;
    }
  }
  return offer;
}

void AdOffer::HideOnScreenIcon() {
  HideScreenButton(OnScreenDynamicBtn::ADReward);
  if (Game().dailyNums.watchedADEventTimes < DBase::SValue().adEventLimit)
    Deadline::ArmIn(Const::TEvent_ADEvent, TimeSpan::FromSeconds(DBase::SValue().adEventTime));
}

std::string AdOffer::Reason() const {
  return std::string(isFromPopOutAd ? "主界面广告事件_" : "抬头按钮广告事件_") +
         (rewardType == ItemType::Coin ? "金币" : "盲盒券");
}

void AdOffer::GetReward() const {
  CollectReward2Args reward{.source = "广告事件"};
  if (rewardType == ItemType::CollectionShards) {
    reward.rewardCollectionShards[subID] = rewardNum;
  } else if (rewardType == ItemType::Collection) {
    reward.rewardCollection[subID] = 1;
  } else {
    reward.rewardItems[rewardType] = rewardNum;
  }
  ++Game().dailyNums.watchedADEventTimes;
  EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut, reward);
  HideOnScreenIcon();
}

}  // namespace orv
