/*
 * Tests the game's random choices: toys, series, offers, bubbles, visitors, trips, goods and
 * buyers. ExpectOdds repeats a draw many times and compares the counts with the expected weights,
 * so most tests set up a state and then state the odds it should give. Where one result is
 * certain, a few draws or a single one are enough. State changes build up within a test, so the
 * order of its steps matters.
 */
#include <map>
#include <set>

#include "state/rules/pickers.h"
#include "tests/state/rules_fixture.h"

namespace orv {
namespace {

using namespace FunctionScript;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using Draws = RulesTest;
using Weights = std::map<int, double>;

// Only the listed results come, each within four standard deviations of its share.
void ExpectOdds(const std::function<int()>& draw, const Weights& weights, int draws = 20'000) {
  std::map<int, int> counts;
  for (int i = 0; i < draws; ++i) ++counts[draw()];
  double total = 0;
  for (const auto& [result, weight] : weights) total += weight;
  for (const auto& [result, weight] : weights) {
    const double share = weight / total;
    // For a share of one half in 20000 draws the tolerance is 4 * 70.7, about 283 around 10000. A
    // share of 1 has no tolerance, so every draw must give that result.
    EXPECT_NEAR(counts[result], draws * share, 4 * std::sqrt(draws * share * (1 - share)))
        << "result " << result;
  }
  // Looking up a missing result above adds it with a count of 0, so the sizes differ only when a
  // draw gave something that was not listed.
  EXPECT_EQ(counts.size(), weights.size());
}

TEST_F(Draws, ToysMatchTheirWeights) {
  const auto plain = [] { return DrawMHFromSeries(1, false); };
  const auto lucky = [] { return DrawMHFromSeries(1, true); };
  ExpectOdds(plain, {{11, 50}, {12, 30}});  // A first toy is a modest one.
  ExpectOdds(lucky, {{13, 3}, {14, 1}});

  // A toy of another series is enough to end the rule for the first toy, and the full weights
  // apply.
  game.ChangeMHNumber(21, 1);
  ExpectOdds(plain, {{11, 50}, {12, 30}, {13, 18}, {14, 2}});
  game.modifier.hIddenMHRatio = 0.5f;
  // The last argument takes toy 11 out of the draw. The bonus of one half lifts the weight of 14
  // from 2 to 3, and in the lucky draw from 1 to 1.5.
  ExpectOdds([] { return DrawMHFromSeries(1, false, 11); }, {{12, 30}, {13, 18}, {14, 3}});
  ExpectOdds(lucky, {{13, 3}, {14, 1.5}});

  // At this setting no toy qualifies, and the draw answers 0 instead of falling back on a lesser
  // one.
  values.opGuarantee = 6;
  EXPECT_EQ(lucky(), 0);
}

TEST_F(Draws, SeriesLeanTowardsWhatThePlayerLacksAfterThePresets) {
  // The first draw takes the preset 9. The 0 in second place and the draw past the end of the list
  // both fall back on the open series, as does a call with false.
  values.drawedMHSeries = {9, 0};
  EXPECT_THAT(PickAvailableMHSeries(true), ElementsAre(9));
  EXPECT_THAT(PickAvailableMHSeries(false), ElementsAre(1, 2, 3));
  for (const int draws : {1, 2}) {
    game.recNums.totalDrawedTimes = draws;
    EXPECT_THAT(PickAvailableMHSeries(true), ElementsAre(1, 2, 3));
  }
  game.ChangeMHNumber(11, 17);
  game.ChangeMHNumber(21, 12);
  // The weights fit 20 less the toys held in the series, but at least 5: 20 - 17 = 3 becomes 5, 20
  // - 12 is 8, and the empty series keeps 20.
  ExpectOdds([] { return PickSeriesFromList({1, 2, 3}); }, {{1, 5}, {2, 8}, {3, 20}});
}

TEST_F(Draws, OffersBubblesAndCollectiblesSkipWhatIsRestingOrLocked) {
  const auto offer = [] { return PickAvailableADEvent().id; };
  // A certain result has no tolerance, so a hundred draws are enough here.
  ExpectOdds(offer, {{3, 1}}, 100);
  game.isLastAdTicket = false;
  progress.UnlockWindow(WindowType::DIY);
  ExpectOdds(offer, {{1, 3}, {2, 1}});

  OrderedMap<int, int> shown;
  // Captures the map by reference, so that entries added later take effect in the next draw.
  const auto bubble = [&] { return PickAvailableOhManBubble(shown).id; };
  ExpectOdds(bubble, {{1, 1}}, 100);
  progress.UnlockBubble(2);
  ExpectOdds(bubble, {{1, 3}, {2, 1}});
  shown[1] = 2;
  ExpectOdds(bubble, {{2, 1}}, 100);
  shown[18] = 1;
  EXPECT_EQ(bubble(), 1);

  ExpectOdds(PickAvailableCollection, {{1, 1}, {2, 1}}, 1000);
}

TEST_F(Draws, FamousVisitorsComeInOrderAndWrapRound) {
  held.lootedFamousOhMan = {1, 3, 4, 5, 7};
  std::vector<int> visitors(4);
  for (int& visitor : visitors) visitor = PickAvailableFamous();
  // Visitors 2, 6 and 8 are still to come. They are taken from the highest down, and after 2 the
  // round starts again at 8.
  EXPECT_THAT(visitors, ElementsAre(8, 6, 2, 8));
  held.lootedFamousOhMan = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(PickAvailableFamous(), 0);
}

TEST_F(Draws, TravelOffersAreWeightedDistinctAndSpareTripsUnderWay) {
  game.modifier.travelHighValueDesRatio = 1;
  held.coinProduct_Deco = 100;
  const std::vector<TravelProgress>& slots = progress.travelProgress;
  const auto firstOffer = [&] {
    // Only the first slot is measured. The offers must differ, so the later slots depend on what
    // was already drawn and do not follow the plain weights.
    manager.RefreshTravelProgress();
    EXPECT_EQ((std::set{slots[0].id, slots[1].id, slots[2].id}).size(), 3u);
    const int coins = slots[0].rewardItems.at(ItemType::Coin);
    EXPECT_TRUE(coins >= 200 && coins <= 301) << coins;
    return slots[0].id;
  };
  // The ratio of 1 doubles the weight of trip 4 from 10 to 20.
  ExpectOdds(firstOffer, {{1, 10}, {2, 10}, {3, 10}, {4, 20}}, 2000);

  using enum TravelProgress::TravelStat;
  game.SetTravelProgress({{11, InProgress}, {12, Claimed}, {12, Finished}});
  // A trip under way and one whose reward is still waiting must be left alone. Only the claimed
  // slot is free for a new offer.
  manager.RefreshTravelProgress();
  EXPECT_EQ(slots[0].id, 11);
  EXPECT_EQ(slots[1].travelStat, NotStarted);
  EXPECT_EQ(slots[2].travelStat, Finished);
}

TEST_F(Draws, TheMerchantStocksOneOfferOfEachOpenType) {
  const auto prices = [&] {
    std::vector<int> numbers;
    for (const GoodsInfo& price : progress.currentMerchant->sourceItems) numbers.push_back(price.number);
    return numbers;
  };
  progress.lockedMerchantType = {4};
  game.ChangeMHNumber(11, 1);
  game.ChangeBadgeNum(11, 2);
  manager.RefreshMerchantItems();
  EXPECT_THAT(prices(), ElementsAre(10, 15, 30));

  game.ChangeBadgeNum(32, 3);
  manager.RefreshMerchantItems();
  const GoodsInfo& box = progress.currentMerchant->targetItems.front();
  EXPECT_EQ(std::pair(box.type, box.subID), std::pair(ItemType::MHBox, 3));
  progress.currentMerchant->PutOnSale();
  // The sale halves each price and drops the fraction: 10, 15 and 30 become 5, 7 and 15.
  EXPECT_THAT(prices(), ElementsAre(1, 5, 7, 15));
}

TEST_F(Draws, ShakingNeverRulesOutTheRealSeriesNorWastesAShake) {
  manager.CreateANewFashionMan();
  FashionManStruct& dealer = *progress.fashionMan;
  // The values in braces are worked out from left to right, so both shakes come before the real
  // series is read. Three different numbers prove that neither shake named the real one.
  const std::array seen = {dealer.ExcludeOneSeries(), dealer.ExcludeOneSeries(), dealer.actualSeriesID};
  EXPECT_THAT(seen, UnorderedElementsAre(1, 2, 3));
  // Only the real series is left, so this shake has nothing to rule out. It answers 0 and leaves
  // shakeTimes as it was.
  EXPECT_EQ(dealer.ExcludeOneSeries(), 0);
  EXPECT_EQ(dealer.shakeTimes, 1);
}

TEST_F(Draws, BuyersBidByQualityAndOnlyCoinsGetTheBonus) {
  game.modifier.sellBidPrice_Ratio = 0.1f;
  const BuyerStruct buyer(3, false);
  // The bonus turns 450 coins into 495, while the 9 tickets stay as they are.
  EXPECT_THAT(buyer.items, ElementsAre(std::pair(ItemType::Coin, 495), std::pair(ItemType::MHTicket, 9)));
  EXPECT_EQ(buyer.name, "爱笑的阿豆");
  ExpectOdds([] { return BuyerStruct(1, true).level; }, {{4, 1}, {5, 1}}, 1000);

  progress.mhSellingBids[1] = BidStruct{.assembledMH = AssembledMH{1, 2, 3, 4, "拼拼"}};  // 2.5 rounds to 2.
  // A copy, since the original leaves the list when the buyer is removed below.
  const BuyerStruct bidder = *game.GenerateABuyer(1);
  // Quality 2 brings 6 tickets where quality 3 brought 9.
  EXPECT_EQ(bidder.items.at(ItemType::MHTicket), 6);
  // This buyer was made outside the slot, so removing him must log the mistake and leave the real
  // bidder in place.
  game.RemoveABuyer(1, buyer);
  EXPECT_EQ(log.Count("没有这样的买家"), 1);
  game.RemoveABuyer(1, bidder);
  EXPECT_TRUE(progress.mhSellingBids[1]->buyers.empty());
}

}  // namespace
}  // namespace orv
