/*
 * Checks how houses and facilities are priced, bought level by level and topped up by an
 * advertisement. Apart from the pricing cases, rows come from the tables loaded by DBase::Init, so
 * the tests compute prices and star rewards from them instead of writing the numbers out. Most
 * tests set the purse through a reference into the game's state, call a Construction function, and
 * check its answer together with the coins, levels and stars left behind.
 */
#include "state/features/construction.h"

#include "core/helpers/containers.h"
#include "tests/support/game_fixture.h"

namespace orv {
namespace {

using namespace Construction;

// The coins reference is bound before the constructor's body runs, so BeginGame has to reset the
// game's state in place; if it replaced the object, the reference would dangle.
class ConstructionTest : public GameFixture {
 protected:
  ConstructionTest() {
    DBase::Init();
    BeginGame();
  }

  int& coins = Game().baseInfo.money;
};

TEST_F(ConstructionTest, PricesTakeTheirOwnBonusAndRoundHalvesToEven) {
  Game().modifier.houseBuildingCost_Ratio = -0.15f;
  Game().modifier.decoBuildingCost_Ratio = -0.5f;
  // 1000 * 0.85 = 850 uses the house ratio. The facilities use their own: 25 * 0.5 = 12.5 becomes
  // 12, and 27 * 0.5 = 13.5 becomes 14.
  EXPECT_EQ(Price(MHRoomInfo{.roomExpend = 1000}), 850);
  EXPECT_EQ(Price(DecorationInfo{.expend = 25}), 12);
  EXPECT_EQ(Price(DecorationInfo{.expend = 27}), 14);
}

TEST_F(ConstructionTest, AHouseTakesExactlyItsPricesAndThenOnlyARoof) {
  Game().modifier.houseBuildingCost_Ratio = -0.15f;
  for (int level = 0; level <= kLastPaidHouseLevel; ++level) {
    const MHRoomInfo& row = *DBase::AllRoomAccsByType()[2].at(level);
    const int stars = Game().CurrentStarLvl();
    // One coin short must refuse the level, and the roof is refused as long as a paid level is
    // still due. The added coin then makes the price exact and leaves 0.
    coins = Price(row) - 1;
    EXPECT_FALSE(AddRoof(2));
    EXPECT_FALSE(BuyHouseLevel(2));
    ++coins;
    ASSERT_TRUE(BuyHouseLevel(2));
    EXPECT_EQ(coins, 0);
    // The first purchase builds the house at level 0, so levels and loop index agree.
    EXPECT_EQ(Game().baseInfo.builtHouse.at(2).houseRoomLvl, level);
    EXPECT_EQ(Game().CurrentStarLvl(), stars + TruncToInt(row.starReward));
  }
  EXPECT_FALSE(BuyHouseLevel(2)) << "the roof has no price, but coins do not buy it";
  EXPECT_TRUE(AddRoof(2));
  EXPECT_FALSE(AddRoof(2));
  EXPECT_EQ(NextHouseLevel(2), nullptr);
}

TEST_F(ConstructionTest, AnAdvertisementMakesUpOnlyASmallShortfall) {
  const struct {
    // For a price of 1200 the purse must hold more than 70 percent, or 840: 841 qualifies and 840
    // does not. A purse that covers the price gets no offer.
    int coins;
    bool offered;
  } cases[] = {{900, true}, {1199, true}, {841, true}, {840, false}, {800, false}, {0, false}, {1200, false}};
  for (const auto& each : cases) {
    coins = each.coins;
    EXPECT_EQ(OffersTopUp(1200), each.offered) << each.coins;
  }
}

TEST_F(ConstructionTest, ATopUpSpendsEveryCoinOnARoomLevelButBuildsNoHouseAndNoRoof) {
  coins = 100'000;
  EXPECT_FALSE(TopUpHouseLevel(2)) << "not built";
  ASSERT_TRUE(BuyHouseLevel(2));
  const MHRoomInfo& next = *NextHouseLevel(2);
  // Nine tenths of the price keeps the shortfall within what OffersTopUp accepts.
  coins = Price(next) * 9 / 10;
  const int stars = Game().CurrentStarLvl();
  ASSERT_TRUE(TopUpHouseLevel(2));
  EXPECT_EQ(coins, 0);
  EXPECT_EQ(Game().baseInfo.builtHouse.at(2).houseRoomLvl, 1);
  EXPECT_EQ(Game().CurrentStarLvl(), stars + TruncToInt(next.starReward));

  // What follows the last paid level is the roof, so the top-up must refuse and leave the 10 coins
  // alone.
  Game().baseInfo.builtHouse.at(2).houseRoomLvl = kLastPaidHouseLevel;
  coins = 10;
  EXPECT_FALSE(TopUpHouseLevel(2));
  EXPECT_EQ(coins, 10);
}

TEST_F(ConstructionTest, AFacilityOpensTheNextAndGoesOnFromItsHighestLevelWhateverItsSkin) {
  const auto& levels = DBase::AllDecosByType()[1];
  coins = Price(*levels[0]) - 1;
  EXPECT_FALSE(BuyDecoLevel(1));
  // A refused purchase must not open the next facility.
  EXPECT_TRUE(Contains(Game().progress.lockedDecoTypes, levels[0]->unlock));

  coins = 100'000'000;
  for (const DecorationInfo* level : levels) {
    ASSERT_TRUE(BuyDecoLevel(1));
    EXPECT_EQ(DecoSkin(1), level);
    // Putting the first skin back on changes the look, not the progress: the next round has to
    // continue from the highest level built, not from the skin.
    Game().UseDeco(1, levels[0]->id);
    EXPECT_EQ(BuiltDecoLevel(1), level);
  }
  EXPECT_FALSE(Contains(Game().progress.lockedDecoTypes, levels[0]->unlock));
  // No level is left to buy after the last row.
  EXPECT_FALSE(BuyDecoLevel(1));
}

}  // namespace
}  // namespace orv
