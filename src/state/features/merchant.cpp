/*
 * Swaps what the player holds for the merchant's goods. The saved stock keeps two parallel lists,
 * where sourceItems[i] is the price of targetItems[i], and one offer number indexes both. Trade
 * checks, marks the offer used, takes the price and then hands over the goods, in that order.
 */
#include "state/features/merchant.h"

#include "core/const/lookups.h"
#include "core/events/event_manager.h"
#include "core/services/user_analytics_system.h"
#include "state/game_data.h"
#include "state/rules/achievement_system.h"
#include "state/rules/items.h"
#include "state/rules/payments.h"
#include "state/rules/rewards.h"

namespace orv::Merchant {
namespace {

constexpr char kSource[] = "商人";

std::optional<MechantStruct>& Stock() {
  return Game().progress.currentMerchant;
}

// Toys leave through GiveUpToy; other kinds are a negative change of the item count.
void TakePrice(const GoodsInfo& price) {
  if (price.type == ItemType::MH) return Payments::GiveUpToy(price.subID, price.number);
  FunctionScript::ChangeItem(price.type, -price.number, kSource, price.subID);
}

// A box is opened at once and skips the pop-out bundle that other goods travel in.
void HandOver(const GoodsInfo& goods) {
  if (goods.type == ItemType::MHBox) return Rewards::OpenBox(goods.subID);
  CollectReward2Args bundle{.source = kSource};
  Rewards::Add(bundle, goods.type, goods.number, goods.subID);
  EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut, bundle);
}

}  // namespace

std::string ItemName(ItemType type) {
  const auto known = Const::itemTypeToItemName.Find(type);
  return std::string(known ? *known : EnumName(type));
}

bool CanTrade(int offer) {
  // The stock and range tests come first, since the lines below index into it without asking
  // again.
  if (!Stock() || offer < 0 || offer >= std::ssize(Stock()->targetItems)) return false;
  const GoodsInfo& price = Stock()->sourceItems.at(offer);
  return !Stock()->targetItems[offer].IsUsedUp() &&
         FunctionScript::GetResourceEnough(price.type, price.number, price.subID);
}

bool Trade(int offer) {
  if (!CanTrade(offer)) return false;
  // Marked first: paying with a toy and opening a box both save.
  Stock()->targetItems[offer].isBought = true;
  ++Game().recNums.merchantPurchase;
  // Copies, so paying and handing over do not depend on the stock staying as it was.
  const GoodsInfo price = Stock()->sourceItems[offer];
  const GoodsInfo goods = Stock()->targetItems[offer];
  UserAnalyticsSystem::Event(
      UserAnalyticsSystem::Event_Merchant_Purchase,
      {{UserAnalyticsSystem::Property_target, ItemName(price.type) + "兑换" + ItemName(goods.type)}});
  TakePrice(price);
  HandOver(goods);
  AchievementSystem::CheckAchieves(AchieveType::MerchantTrades);
  return true;
}

bool CanStartSale() {
  return Stock() && !Stock()->isOnSale;
}

void StartSale() {
  // Does nothing without a merchant or once the sale has begun, so a repeated call is harmless.
  if (CanStartSale()) Stock()->PutOnSale();
}

}  // namespace orv::Merchant
