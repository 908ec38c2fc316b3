/*
 * Prices, shakes and sells one box held as an optional offer in the saved progress. Taking the box
 * and receiving its toy are separate steps: TakeBox or BuyBox returns a toy id that the caller
 * must later pass to Receive, or the player never gets it.
 */
#include "state/features/dealer.h"

#include "core/config/dbase.h"
#include "state/game_data.h"
#include "state/rules/achievement_system.h"
#include "state/rules/payments.h"
#include "state/rules/pickers.h"

namespace orv::Dealer {
namespace {

constexpr int kPriceStep = 50;
constexpr int kHighestPrice = 5000;

std::optional<FashionManStruct>& Offer() {
  return Game().progress.fashionMan;
}

}  // namespace

int Price() {
  const int raw = RoundToInt((1 + Game().modifier.fashionManPrice_Ratio) *
                             static_cast<float>(DBase::SValue().fashionManPriceRatio) *
                             static_cast<float>(Game().TotalCoinProduct()));
  // Caps, then rounds down to a step of 50, except that one short of a step goes up: 149 gives 150
  // and 148 gives 100.
  return (std::min(raw, kHighestPrice) + 1) / kPriceStep * kPriceStep;
}

bool IsBoxForSale() {
  return Offer() && !Offer()->isBought;
}

int Shake() {
  return IsBoxForSale() && Offer()->shakeTimes > 0 ? Offer()->ExcludeOneSeries() : 0;
}

int TakeBox() {
  if (!IsBoxForSale()) return 0;
  // Marked before the draw, so a second call returns 0 instead of another toy.
  Offer()->isBought = true;
  return FunctionScript::DrawMHFromSeries(Offer()->actualSeriesID, /*isOhPintInject=*/true);
}

int BuyBox(int price) {
  return IsBoxForSale() && Payments::TrySpendCoins(price, "潮玩达人") ? TakeBox() : 0;
}

void Receive(int toy) {
  // Counted before the achievement check below, which would otherwise miss this box.
  ++Game().recNums.fashionManBoughtTimes;
  Game().ChangeMHNumber(toy, 1);
  AchievementSystem::CheckAchieves(AchieveType::DealerBoxes);
}

}  // namespace orv::Dealer
