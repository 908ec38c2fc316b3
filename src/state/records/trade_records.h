// The saved offers of the merchant, the trend-toy dealer and the consignment buyers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums/item_type.h"
#include "core/fields.h"
#include "engine/base/ordered_map.h"
#include "state/records/possessions.h"

namespace orv {

// One side of a trade.
struct GoodsInfo {
  bool limitedTimes = true;  // Can be bought only once.
  ItemType type = ItemType::Null;
  int subID = 0;
  int number = 0;
  bool isBought = false;
  int merchantID = 0;
  ORV_FIELDS(limitedTimes, type, subID, number, isBought, merchantID);

  bool IsUsedUp() const { return isBought && limitedTimes; }
  void SetGoods(ItemType goodsType, int goodsNumber, int id, int merchant);
  void SetGoods(ItemType goodsType, int goodsNumber, int merchant);
};

// The merchant's stock: sourceItems[i] is the price of targetItems[i].
struct MechantStruct {
  static constexpr int kBadgeExchange = 1;  // The merchant type, and the row id, of the offer built by rule.

  std::vector<GoodsInfo> sourceItems;
  std::vector<GoodsInfo> targetItems;
  bool isOnSale = false;
  ORV_FIELDS(sourceItems, targetItems, isOnSale);

  void PutOnSale();  // Halves every price.
};

// The dealer's sealed box, which holds one of a few series on show.
struct FashionManStruct {
  std::vector<int> possibleSeriesList;
  int actualSeriesID = 0;
  int shakeTimes = 0;  // Shakes left.
  std::vector<int> currentExcludeSeries;
  bool isBought = false;
  ORV_FIELDS(possibleSeriesList, actualSeriesID, shakeTimes, currentExcludeSeries, isBought);

  void Init();
  // Spends a shake to rule out a wrong series and returns it; 0, and no shake spent, when none is left.
  int ExcludeOneSeries();
};

// One bidder for a consigned toy. Equal bidders are interchangeable, so a row may keep a copy.
struct BuyerStruct {
  BuyerStruct() = default;
  // Draws a name and a bid for a toy of this quality.
  BuyerStruct(int toyQuality, bool highLevel);
  // The name in the player's language, its two halves translated apart.
  std::string ShownName() const;

  std::string name;
  int level = 0;
  OrderedMap<ItemType, int> items;
  bool hasCollection = false;
  int collectionType = 0;
  int collectionNumber = 0;
  int qualityLevel = 0;  // Always 0; part of the save format.
  ORV_FIELDS(name, level, items, hasCollection, collectionType, collectionNumber, qualityLevel);

  bool operator==(const BuyerStruct&) const = default;
};

// A consignment slot's toy (assembledMH when set, else mhID) and its bidders.
struct BidStruct {
  static constexpr int kMostBuyers = 3;

  int mhID = 0;
  std::optional<AssembledMH> assembledMH;
  std::vector<BuyerStruct> buyers;
  ORV_FIELDS(mhID, assembledMH, buyers);

  bool IsFull() const { return std::ssize(buyers) >= kMostBuyers; }
  const BuyerStruct& GenerateABuyer(int mhQuality, bool highLevel);
  // Gives the toy back; the caller empties the slot.
  void Unlist() const;
};

}  // namespace orv
