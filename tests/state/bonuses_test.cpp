/*
 * Checks how collectibles, staff and famous visitors change the bonuses in the game's modifier and
 * which features they open. The tests feed levels or visitors to the game and read the result back
 * through Percentages, which drops zero values, so a bonus that lands in a wrong field shows up as
 * an extra entry. Unlocks and deadlines are checked beside it, as the same calls change them too.
 */
#include <map>

#include "core/const/deadlines.h"
#include "core/helpers/containers.h"
#include "tests/state/rules_fixture.h"

namespace orv {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using Bonuses = RulesTest;

// The values that are not zero, in hundredths so that they compare exactly.
std::map<std::string_view, int> Percentages() {
  std::map<std::string_view, int> found;
  // Going through the fields by name means a new modifier is covered without a change here.
  // Whole-number fields are multiplied as well, so a trainTicket of 5 reads as 500.
  ForEachField(Game().modifier, [&](std::string_view name, auto value) {
    if (value != 0) found[name] = RoundToInt(value * 100);
  });
  return found;
}

TEST_F(Bonuses, EachCollectibleMovesOnlyItsOwnRatiosToTheLevelsTotal) {
  const std::map<std::string_view, int> atLevelThree[] = {
      {{"coinPerMinTime_Ratio", -25}},
      {{"trainCD_Ratio", -25}},
      {{"travelGoldRewardRatio", 25}},
      {{"travelDesRefreshCDRatio", -25}},
      {{"travelHighValueDesRatio", 25}},
      {{"hIddenMHRatio", 25}},
      {{"sellBidPrice_Ratio", 25}},
      {{"decoBuildingCost_Ratio", -25}},
      {{"houseBuildingCost_Ratio", -25}},
      {{"ohManRecruitCost_Ratio", -25}},
      {{"gachaPrice_Ratio", -25}},
      {{"fashionManPrice_Ratio", -25}, {"fashionManRefreshCD_Ratio", -50}},
      {{"extraBodyPartChance_Ratio", 25}},
      {{"coinBubbleRatio", 10 + 15 + 25}},
      {},
  };
  // Types count from 1 and the table from 0. The last entry is empty because type 15 moves no
  // ratio.
  for (int type = 1; type <= 15; ++type) {
    // Without this reset, the ratios of earlier types would stay in the map and fail the
    // comparison.
    game.modifier = {};
    game.ChangeCollectionShards(type, 40);
    EXPECT_EQ(Percentages(), atLevelThree[type - 1]) << type;
  }
  // Only the modifier was reset in the loop, so this list is the joint result of all fifteen
  // collectibles.
  EXPECT_THAT(progress.lockedOhManBubbleType, ElementsAre(2, 6, 7, 8, 9, 10, 11, 12));
}

TEST_F(Bonuses, ShardsClimbSeveralLevelsAndPileUpAtTheTop) {
  // Two levels use up 20 of the 25 shards and leave 5. Climbing both in one call counts as one
  // upgrade.
  game.ChangeCollectionShards(1, 25);
  const CollectionStruct& watch = held.collections[1];
  EXPECT_THAT((std::array{watch.level, watch.shardNumbers, watch.previousLvl}), ElementsAre(2, 5, 0));
  EXPECT_EQ(game.recNums.upgradeCollections, 1);
  EXPECT_FALSE(progress.IsLocked(WindowType::Collections));

  game.ChangeCollectionShards(1, 100);
  // In all 225 shards came in. Reaching level 5 takes 110, so the first hundred leaves 15 and the
  // second, with no level left to buy, piles up to 115.
  game.ChangeCollectionShards(1, 100);
  EXPECT_THAT((std::array{watch.level, watch.shardNumbers, watch.previousSharNumbers}),
              ElementsAre(5, 115, 15));
  EXPECT_THAT(Percentages(), ElementsAre(Pair("coinPerMinTime_Ratio", -40)));
}

TEST_F(Bonuses, StaffAddTheDifferenceBetweenTheirLevels) {
  for (int staff = 1; staff <= 5; ++staff) {
    // Each member of staff is raised twice, so the second call must add only what level two has
    // over level one.
    game.ChangeOHMAn(static_cast<OHManClass>(staff), 1);
    game.ChangeOHMAn(static_cast<OHManClass>(staff), 1);
  }
  // Whole numbers drop the fraction of each step: 2.9, then 3.1.
  EXPECT_THAT(Percentages(), ElementsAre(Pair("coinProduct_Deco_Ratio", 6),
                                         Pair("coinProduct_House_Ratio", 6), Pair("trainTicket", 500)));
  // Steps of 2.9 and 3.1 become 2 + 3 = 5 in a whole number, where a ratio would reach the full 6.
  EXPECT_EQ(game.MaxTravelTimes(), 5);
  EXPECT_EQ(progress.balloonClickTimes, 5);
  EXPECT_FALSE(progress.IsLocked(WindowType::Travel));
  EXPECT_EQ(SecondsTo(Const::TEvent_BalloonComing), 0);
  // Ten calls, one for each of the two raises of five people.
  EXPECT_EQ(screen.calls.size(), 10u);
}

TEST_F(Bonuses, FamousVisitorsBringTheirGiftOnce) {
  // The 1 at the end repeats the first visitor, whose gift must not be given again.
  for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 1}) game.GetFamousMan(id);
  EXPECT_THAT(Percentages(), ElementsAre(Pair("coinProduct_House_Ratio", 10)));
  EXPECT_TRUE(progress.lockedMaps.empty());
  EXPECT_FALSE(Contains(progress.lockedMHSeries, 10));
  EXPECT_THAT(progress.lockedMerchantType, ElementsAre(4, 5));
  EXPECT_EQ(SecondsTo(Const::TEvent_TorvishCount), 12 * 3600);
  EXPECT_EQ(SecondsTo(Const::TEvent_ZadricCount), 12 * 3600);
  // Unlocking the normal balloons later must not replace the special ones already reached.
  progress.UnlockBalloon(ProgressInfo::kNormalBalloons);
  EXPECT_EQ(progress.balloonStat, ProgressInfo::kSpecialBalloons);
}

}  // namespace
}  // namespace orv
