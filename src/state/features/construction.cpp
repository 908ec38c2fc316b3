/*
 * Sells the next level of a house or facility: it finds the row after the one built, applies the
 * cost modifier, takes the coins, records the level and adds its stars. Houses have three ways up
 * that share Raise and differ in payment: coins, coins topped up by an advertisement, and the free
 * roof. Prices and next levels are worked out from the saved state at each call, so they change
 * once a purchase goes through.
 */
#include "state/features/construction.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "state/game_manager.h"
#include "state/rules/items.h"
#include "state/rules/payments.h"

namespace orv::Construction {
namespace {

// Null past the end stands for "no level left"; a negative index is not caught.
template <class Row>
const Row* RowAt(const Rows<Row>& rows, int index) {
  return index < std::ssize(rows) ? rows[index] : nullptr;
}

// Drops the fraction of the reward: 2.6 adds 2 stars.
void AddStars(float stars) {
  Game().SetCurrentStarLvl(Game().CurrentStarLvl() + TruncToInt(stars));
}

void Raise(const MHRoomInfo& level) {
  Game().BuildHouse(level.roomType);
  AddStars(level.starReward);
}

}  // namespace

// A house at level 0 is already built, so presence in the map, not the level, tells it from an
// unbuilt one.
const MHRoomInfo* NextHouseLevel(int series) {
  const auto& houses = Game().baseInfo.builtHouse;
  return RowAt(DBase::AllRoomAccsByType()[series],
               houses.contains(series) ? houses.at(series).houseRoomLvl + 1 : 0);
}

int Price(const MHRoomInfo& level) {
  return FunctionScript::ApplyRatio(level.roomExpend, Game().modifier.houseBuildingCost_Ratio);
}

bool BuyHouseLevel(int series) {
  const MHRoomInfo* next = NextHouseLevel(series);
  if (!next || next->level > kLastPaidHouseLevel) return false;
  if (!Payments::TrySpendCoins(Price(*next), next->level == 0 ? "收藏屋建造" : "收藏屋升级")) return false;
  Raise(*next);
  return true;
}

// At a price of 1000, 800 coins lack 0.2 of it and get the offer, while 650 lack 0.35 and do not.
// Enough coins end the test before the division.
bool OffersTopUp(int price) {
  const int shortfall = price - Game().Money();
  return shortfall > 0 && static_cast<float>(shortfall) / static_cast<float>(price) < kTopUpShare;
}

// Level 0 is refused, so a first build is never topped up. The share is not tested again here;
// that is for OffersTopUp, before the advertisement.
bool TopUpHouseLevel(int series) {
  const MHRoomInfo* next = NextHouseLevel(series);
  if (!next || next->level == 0 || next->level > kLastPaidHouseLevel) return false;
  // The change stops at no coins: the advertisement pays the rest.
  Game().ChangeMoney(-Price(*next), "收藏屋升级");
  Raise(*next);
  return true;
}

bool AddRoof(int series) {
  const MHRoomInfo* next = NextHouseLevel(series);
  if (!next || next->level != kLastPaidHouseLevel + 1) return false;
  Raise(*next);
  return true;
}

const DecorationInfo* BuiltDecoLevel(int type) {
  return DBase::AllDecos().Find(ValueOrZero(Game().baseInfo.currentLeveldDeco, type));
}

const DecorationInfo* DecoSkin(int type) {
  if (!BuiltDecoLevel(type)) return nullptr;
  return DBase::AllDecos().Find(ValueOrZero(Game().baseInfo.currentUseDeco, type));
}

// Facility levels count from 1 and rows from 0, so the built level is itself the index of the next
// row: level 3 leads to rows[3], the fourth.
const DecorationInfo* NextDecoLevel(int type) {
  const DecorationInfo* built = BuiltDecoLevel(type);
  return RowAt(DBase::AllDecosByType()[type], built ? built->level : 0);
}

int Price(const DecorationInfo& level) {
  return FunctionScript::ApplyRatio(level.expend, Game().modifier.decoBuildingCost_Ratio);
}

float Product(const DecorationInfo& level) {
  return level.product * (1 + Game().modifier.coinProduct_Deco_Ratio);
}

bool BuyDecoLevel(int type) {
  const DecorationInfo* next = NextDecoLevel(type);
  // Tested before the unlock below, so a purchase that fails for lack of coins unlocks nothing.
  if (!next || Game().Money() < Price(*next)) return false;
  if (next->unlock > 0) GameManager::Instance().UnlockDecoType(next->unlock);
  Game().ChangeMoney(-Price(*next), "设施建造");
  Game().BuildDeco(type, next->id);
  AddStars(next->starlevel);
  return true;
}

}  // namespace orv::Construction
