/*
 * Checks capsules, the merchant, the dealer and consignment sales against the shipped tables. Each
 * test sets up holdings through the game's own methods, calls one feature and looks at what it
 * returns, at the state left behind and at the reward events collected in rewards. Buyers' names
 * are tested apart, on tables with just a few translations.
 */
#include "core/config/tables.h"
#include "state/features/capsules.h"
#include "state/features/consignment.h"
#include "state/features/dealer.h"
#include "state/features/merchant.h"
#include "state/rules/deadlines.h"
#include "tests/support/game_fixture.h"

namespace orv {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int kToy = 101;

class TradeFeaturesTest : public GameFixture {
 protected:
  // The tables have to be loaded before the game begins on them.
  TradeFeaturesTest() {
    DBase::Init();
    BeginGame();
  }

  static void PutOnDisplay(int toy) {
    Game().BuildHouse(1);
    Game().PutMHInHouse(1, 0, toy);
  }

  // Replaces the whole merchant, so each call starts with goods not yet bought. Price and goods
  // both sit at index 0, the one that Trade(0) uses.
  static void Stock(GoodsInfo price, GoodsInfo goods) {
    Game().progress.currentMerchant = MechantStruct{{price}, {goods}};
  }

  // A reference to the list that events are added to, so rewards.back() is the latest one. It is
  // bound before the constructor's body begins the game.
  std::vector<CollectReward2Args>& rewards = Heard(EventCode::ShowCollectReward2PopOut);
};

TEST_F(TradeFeaturesTest, FirstCapsuleIsThreeBadgesAndNothingElse) {
  // With just one kind of toy held, the badges can only be for that one.
  Game().ChangeMHNumber(kToy, 1);
  const CollectReward2Args capsule = Capsules::Roll(Capsules::kAdMachine);
  EXPECT_THAT(capsule.mhBadge, ElementsAre(Pair(kToy, 3)));
  EXPECT_TRUE(capsule.rewardItems.empty());
  EXPECT_TRUE(capsule.rewardCollectionShards.empty());
}

TEST_F(TradeFeaturesTest, CapsulesWithoutAToyHeldHaveNoBadgesButTheRest) {
  EXPECT_TRUE(Capsules::Roll(Capsules::kAdMachine).mhBadge.empty());
  // Counting one as taken ends the special case of the first capsule, so the next roll brings
  // coins even though no toy is held.
  Capsules::CountTaken(Capsules::kAdMachine);
  const CollectReward2Args capsule = Capsules::Roll(Capsules::kAdMachine);
  EXPECT_TRUE(capsule.mhBadge.empty());
  EXPECT_TRUE(capsule.rewardItems.contains(ItemType::Coin));
}

TEST_F(TradeFeaturesTest, CapsuleWrenchesWaitForTheFactory) {
  // Skips the first capsule, which holds badges and nothing else and could never show a wrench.
  Game().recNums.gachaBoughTimes = 1;
  const auto findsAWrench = [] {
    // The contents are drawn at random, so one roll proves little; a hundred show whether a wrench
    // can turn up at all.
    for (int i = 0; i < 100; ++i) {
      if (Capsules::Roll(Capsules::kAdMachine).rewardItems.contains(ItemType::Wrench)) return true;
    }
    return false;
  };
  EXPECT_FALSE(findsAWrench());
  Game().progress.UnlockWindow(WindowType::DIY);
  EXPECT_TRUE(findsAWrench());
}

TEST_F(TradeFeaturesTest, LastCapsuleOfTheDayArmsNoCoolDown) {
  constexpr int kMachine = Capsules::kFreeMachine;
  const GachaInfo& info = DBase::allGachas()[kMachine];
  // left is what remains after this capsule. With an amount of 3 it runs 2, 1, 0, and the
  // cool-down is armed after the first two but not after the last.
  for (int left = info.amount - 1; left >= 0; --left) {
    ASSERT_TRUE(Capsules::IsReady(kMachine));
    Capsules::CountTaken(kMachine);
    EXPECT_FALSE(Game().progress.HasRedDot(WindowType::UIGacha));
    EXPECT_EQ(Deadline::IsArmed(Deadline::GachaKey(kMachine)), left > 0);
    // One second past the cool-down, so that the machine is ready for the next round.
    Skip(info.CD + 1);
  }
  EXPECT_FALSE(Capsules::IsReady(kMachine));
}

TEST_F(TradeFeaturesTest, GoodsKeepTheirIdInTheReward) {
  // Pairs each kind of goods with the map of the reward that should receive it, as a pointer to
  // member, so that one loop checks all five.
  const std::pair<ItemType, OrderedMap<int, int> CollectReward2Args::*> kinds[] = {
      {ItemType::MH, &CollectReward2Args::mhToy},
      {ItemType::Badge, &CollectReward2Args::mhBadge},
      {ItemType::Collection, &CollectReward2Args::rewardCollection},
      {ItemType::CollectionShards, &CollectReward2Args::rewardCollectionShards},
      {ItemType::BodyPart, &CollectReward2Args::bodyParts}};
  for (const auto& [type, amounts] : kinds) {
    Stock({.type = ItemType::Coin}, {.type = type, .subID = 7, .number = 2});
    ASSERT_TRUE(Merchant::Trade(0));
    EXPECT_THAT(rewards.back().*amounts, ElementsAre(Pair(7, 2))) << EnumName(type);
    EXPECT_TRUE(rewards.back().rewardItems.empty());
    // Goods are limited by default, so a second purchase is refused. It is not counted either: the
    // five kinds make five purchases below.
    EXPECT_FALSE(Merchant::Trade(0));
  }
  EXPECT_EQ(Game().recNums.merchantPurchase, 5);
}

TEST_F(TradeFeaturesTest, PayingWithALastCopyTakesItOffDisplay) {
  Game().ChangeMHNumber(kToy, 2);
  PutOnDisplay(kToy);
  Stock({.type = ItemType::MH, .subID = kToy, .number = 1},
        {.limitedTimes = false, .type = ItemType::Coin, .number = 9});
  // Two copies pay for two trades. The first leaves one, which stays on show; the second takes the
  // last, and its place goes to 0. The goods are unlimited, so the third trade fails only for want
  // of a toy.
  for (const int stillShown : {kToy, 0}) {
    ASSERT_TRUE(Merchant::Trade(0));
    EXPECT_EQ(Game().baseInfo.builtHouse.at(1).shownMH[0], stillShown);
  }
  EXPECT_FALSE(Merchant::Trade(0));
}

TEST_F(TradeFeaturesTest, DealersPriceGoesInStepsUpToACap) {
  Game().BuildHouse(1);
  const int production = Game().TotalCoinProduct();
  Service<Tables>().sValue.fashionManPriceRatio = 1;
  // Prices go in steps of 50, and a raw value one short of a step already reaches it: 48 gives 0
  // but 49 gives 50. 5100 comes down to the cap of 5000.
  for (const auto& [raw, price] : {std::pair{48, 0}, {49, 50}, {148, 100}, {149, 150}, {5100, 5000}}) {
    // Solves for the ratio that turns the production into the raw price, which is why a house has
    // to be built first: without production this would divide by zero.
    Game().modifier.fashionManPrice_Ratio = static_cast<float>(raw) / static_cast<float>(production) - 1;
    EXPECT_EQ(Dealer::Price(), price) << raw;
  }
}

TEST_F(TradeFeaturesTest, ShakeWithNothingToRuleOutIsIgnored) {
  Game().progress.fashionMan = {.possibleSeriesList = {1, 2}, .actualSeriesID = 2, .shakeTimes = 2};
  // The box holds series 2, so the first shake can only rule out 1. The second has nothing left to
  // rule out, returns 0 and costs no shake.
  EXPECT_EQ(Dealer::Shake(), 1);
  EXPECT_EQ(Dealer::Shake(), 0);
  EXPECT_EQ(Game().progress.fashionMan->shakeTimes, 1);
  EXPECT_EQ(DBase::AllMHs()[Dealer::TakeBox()].mhType, 2);
  // The box can be taken once; after that 0 means there is none.
  EXPECT_EQ(Dealer::TakeBox(), 0);
}

TEST_F(TradeFeaturesTest, LastCopyOnDisplayIsNotForSale) {
  Game().ChangeMHNumber(kToy, 1);
  EXPECT_TRUE(Consignment::CanSell(kToy));
  PutOnDisplay(kToy);
  EXPECT_FALSE(Consignment::CanSell(kToy));
  // A second copy makes the toy saleable again: the spare is listed and the one on show stays.
  Game().ChangeMHNumber(kToy, 1);
  EXPECT_TRUE(Consignment::CanSell(kToy));
  ASSERT_TRUE(Consignment::ListToy(0, kToy));
  EXPECT_EQ(Game().baseInfo.builtHouse.at(1).shownMH[0], kToy);
}

TEST_F(TradeFeaturesTest, OnlyABuyerThatTheSlotHoldsPays) {
  Game().ChangeMHNumber(kToy, 2);
  Consignment::ListToy(0, kToy);
  // A copy, so that it can be offered again after the sale has emptied the slot.
  const BuyerStruct buyer = *Game().GenerateABuyer(0);
  EXPECT_TRUE(Consignment::Accept(0, buyer));
  EXPECT_FALSE(Deadline::IsArmed(Deadline::UnlistKey(0)));
  EXPECT_FALSE(Consignment::Accept(0, buyer));
  Consignment::ListToy(0, kToy);
  // The slot holds a toy again but not this buyer, so an offer kept from an earlier listing earns
  // nothing. Hence the single reward.
  EXPECT_FALSE(Consignment::Accept(0, buyer));
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].rewardItems, buyer.items);
}

// A buyer's name is saved as it was drawn, in Chinese, and shown with its two halves translated apart.
TEST(BuyerName, ShowsItsTwoHalvesTranslatedApart) {
  Engine engine;
  Tables& tables = Service<Tables>();
  tables.sValue.buyerPrefix = {"爱笑的", "路过的"};
  int id = 0;
  for (const auto& [chinese, english] :
       {std::pair("爱笑的", "Cheerful"), {"面包师", "Baker"}, {"{0}{1}", "{0} {1}"}})
    tables.Add(LocalizationInfo{.id = ++id, .chineseValue = chinese, .englishValue = english});
  BuyerStruct buyer;
  const auto shown = [&buyer](std::string name) {
    buyer.name = std::move(name);
    return buyer.ShownName();
  };
  EXPECT_EQ(shown("爱笑的面包师"), "爱笑的面包师");
  GameConfig().languageType = LanguageType::English;
  EXPECT_EQ(shown("爱笑的面包师"), "Cheerful Baker");
  // This prefix is known but has no translation, so it stays in Chinese while the other half is
  // still translated.
  EXPECT_EQ(shown("路过的面包师"), "路过的 Baker");
  // A name without a known prefix is translated as a whole.
  EXPECT_EQ(shown("面包师"), "Baker");
}

}  // namespace
}  // namespace orv
