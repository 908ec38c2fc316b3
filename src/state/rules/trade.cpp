// The offers of the merchant, the trend-toy dealer and the consignment buyers.

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "core/helpers/random_picks.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "state/game_manager.h"
#include "state/rules/pickers.h"

namespace orv {
namespace {

using AllExtension::GetRandom;
using AllExtension::ToLocal;

constexpr int kBadgesABox = 3;
constexpr int kSeriesOnShow = 4;
constexpr int kLowestHighBuyerLevel = 4;
constexpr int kTopBuyerLevel = 5;

// sourceItems and targetItems run in parallel: the same position holds the price and the goods of
// one offer, so both must grow together.
void AddOffer(MechantStruct& stock, const MerchantInfo& row) {
  stock.sourceItems.emplace_back().SetGoods(static_cast<ItemType>(row.ntype), row.nnumber, row.nid, row.id);
  stock.targetItems.emplace_back().SetGoods(static_cast<ItemType>(row.ctype), row.cnumber, row.cid, row.id);
}

// Offers three badges of one toy for a box of that toy's series. When no toy has three badges,
// nothing is added and the stock is one offer shorter.
void AddBadgeExchange(MechantStruct& stock) {
  std::vector<int> toys;
  for (const auto& [toy, badges] : Game().baseInfo.lootedBadge) {
    if (badges >= kBadgesABox) toys.push_back(toy);
  }
  const int toy = toys.empty() ? 0 : GetRandom(toys);
  if (toy == 0) return;
  constexpr int kRow = MechantStruct::kBadgeExchange;
  stock.sourceItems.emplace_back().SetGoods(ItemType::Badge, kBadgesABox, toy, kRow);
  stock.targetItems.emplace_back().SetGoods(ItemType::MHBox, 1, DBase::AllMHs()[toy].mhType, kRow);
}

// The pointer leads into the slot itself, so it must not be used once the slot is emptied or
// refilled.
BidStruct* Consigned(ProgressInfo& progress, int slot) {
  if (slot >= 0 && slot < ProgressInfo::kSellSlots && progress.mhSellingBids[slot]) {
    return &*progress.mhSellingBids[slot];
  }
  LogError("该处没有寄售物品");
  return nullptr;
}

}  // namespace

void GoodsInfo::SetGoods(ItemType goodsType, int goodsNumber, int id, int merchant) {
  SetGoods(goodsType, goodsNumber, merchant);
  subID = id;
}

// Leaves subID as it was; use the overload with `id` when the goods need one. Either marks the
// goods as not bought.
void GoodsInfo::SetGoods(ItemType goodsType, int goodsNumber, int merchant) {
  type = goodsType;
  number = goodsNumber;
  merchantID = merchant;
  isBought = false;
}

// The stock is built aside and then replaces the old one whole, so no offer or bought mark carries
// over.
void GameManager::RefreshMerchantItems() {
  MechantStruct stock;
  for (const int type : FunctionScript::PickAvailableMerchant()) {
    if (type == MechantStruct::kBadgeExchange) {
      AddBadgeExchange(stock);
    } else {
      AddOffer(stock, *GetRandom(DBase::allMerchantsByType()[type]));
    }
  }
  gameData.progress.currentMerchant = std::move(stock);
}

// Halves in whole numbers, so a price of 5 becomes 2. Call it once per stock, as a second call
// would halve the prices again.
void MechantStruct::PutOnSale() {
  isOnSale = true;
  for (GoodsInfo& price : sourceItems) price.number /= 2;
}

void GameManager::CreateANewFashionMan() {
  gameData.progress.fashionMan.emplace().Init();
}

void FashionManStruct::Init() {
  isBought = false;
  possibleSeriesList =
      AllExtension::GetSeveralRandom(FunctionScript::PickAvailableMHSeries(false), kSeriesOnShow);
  // Drawn from the series on show, so the list must be filled first and the right answer is among
  // them.
  actualSeriesID = GetRandom(possibleSeriesList);
  shakeTimes = DBase::SValue().shakeTimes;
  currentExcludeSeries.clear();
}

// Rules out one wrong series and returns its id. With four on show, three calls can succeed; the
// next finds no wrong one left and returns 0 without using up a shake.
int FashionManStruct::ExcludeOneSeries() {
  std::vector<int> wrong = possibleSeriesList;
  std::erase_if(wrong, [this](int id) { return id == actualSeriesID || Contains(currentExcludeSeries, id); });
  if (wrong.empty()) return 0;
  --shakeTimes;
  return currentExcludeSeries.emplace_back(GetRandom(wrong));
}

// Draws the name and level, then turns a random bid of that level into an offer that grows with
// the toy's quality. The buyer keeps these figures, so later changes to the modifiers do not alter
// the offer.
BuyerStruct::BuyerStruct(int toyQuality, bool highLevel) {
  const SValue& values = DBase::SValue();
  name = GetRandom(values.buyerPrefix);
  name += GetRandom(values.buyerName);
  // High-level buyers get level 4 or 5, others 1 to 5.
  level = Random().Range(highLevel ? kLowestHighBuyerLevel : 1, kTopBuyerLevel + 1);

  const SellMHBidInfo& bid = *GetRandom(DBase::allBuyerBidByLevel()[level]);
  // For example, a base of 10 for a toy of quality 4 with a multiplier of 0.5 comes to 20.
  const auto scaled = [&](int base) {
    return RoundToInt(values.sellStarMutiplier * static_cast<float>(toyQuality * base));
  };
  if (bid.coin > 0) {
    // Only coins get the price bonus: a ratio of 0.1 turns a bid of 100 into 110 before quality
    // and multiplier are applied. Rounding comes last, so no fraction is lost on the way.
    const float coins = (1 + Game().modifier.sellBidPrice_Ratio) * static_cast<float>(bid.coin);
    items[ItemType::Coin] = RoundToInt(coins * static_cast<float>(toyQuality) * values.sellStarMutiplier);
  }
  if (bid.wrench > 0) items[ItemType::Wrench] = scaled(bid.wrench);
  if (bid.normalTicket > 0) items[ItemType::MHTicket] = scaled(bid.normalTicket);
  hasCollection = bid.funcItemShards > 0;
  if (hasCollection) {
    collectionType = FunctionScript::PickAvailableCollection();
    collectionNumber = scaled(bid.funcItemShards);
  }
}

// The stored name is prefix and name joined untranslated, so it is split again here to translate
// each part. The first prefix that matches is taken; without one the whole name is looked up.
std::string BuyerStruct::ShownName() const {
  for (const std::string& prefix : DBase::SValue().buyerPrefix) {
    if (name.starts_with(prefix))
      return Format(ToLocal("{0}{1}"), ToLocal(prefix),
                    ToLocal(std::string_view(name).substr(prefix.size())));
  }
  return ToLocal(name);
}

// The reference points into `buyers`, so do not keep it across a change to that list.
const BuyerStruct& BidStruct::GenerateABuyer(int mhQuality, bool highLevel) {
  return buyers.emplace_back(mhQuality, highLevel);
}

// Gives the goods back but leaves the slot filled; emptying it is up to the caller. An assembled
// toy returns to the current list only, since lootedAssembledMhs already records it.
void BidStruct::Unlist() const {
  if (assembledMH) {
    Game().baseInfo.currentAssembledMhs.push_back(*assembledMH);
  } else {
    Game().ChangeMHNumber(mhID, 1, /*isSaving=*/false);
  }
}

// An empty or unknown slot is logged and gives null, before the red dot is raised. An assembled
// toy is valued by its parts, a normal one by its table row.
const BuyerStruct* GameData::GenerateABuyer(int posIndex, bool highLevel) {
  BidStruct* bid = Consigned(progress, posIndex);
  if (!bid) return nullptr;
  progress.ChangeRedDotHint(WindowType::UISell);
  const int quality =
      bid->assembledMH ? bid->assembledMH->CalculateQuality() : DBase::AllMHs()[bid->mhID].quality;
  return &bid->GenerateABuyer(quality, highLevel);
}

// Buyers are matched by value, and the first equal one is removed.
void GameData::RemoveABuyer(int posIndex, const BuyerStruct& singleBuyerMBuyer) {
  BidStruct* bid = Consigned(progress, posIndex);
  if (!bid) return;
  const auto buyer = std::ranges::find(bid->buyers, singleBuyerMBuyer);
  if (buyer == bid->buyers.end()) return LogError("没有这样的买家");
  bid->buyers.erase(buyer);
}

}  // namespace orv
