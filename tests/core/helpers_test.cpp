/*
 * Pins down the formatting of numbers, weighted choice and random picks from lists. PickItemAt
 * takes the roll as an argument, so boundaries are tested exactly, while PickItemByWeight draws
 * its own and is judged by frequencies or by inputs that leave one outcome.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/helpers/random_picks.h"
#include "core/helpers/text_helpers.h"
#include "core/helpers/weighted_pick.h"
#include "engine/engine.h"
#include "tests/support/log_capture.h"

namespace orv {
namespace {

using namespace AllExtension;
using namespace FunctionScript;
using testing::ElementsAre;

TEST(TextHelpers, ShortensAmounts) {
  // A unit starts above its threshold and not on it: 1000 stays plain and 1000000 is still
  // "1000K". Two decimals are shown below 100 thousand, so 99999 rounds to "100.00K" while 100000
  // gives "100K". Negative amounts are left as they are.
  const std::pair<int, const char*> cases[] = {{1000, "1000"},      {1001, "1.00K"},    {99999, "100.00K"},
                                               {100000, "100K"},    {1000000, "1000K"}, {1500000, "1.50M"},
                                               {123456789, "123M"}, {-5000, "-5000"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ToSci(value), text);
}

TEST(TextHelpers, FormatsFractions) {
  // Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38.
  EXPECT_EQ(ToPercentage(0.125f), "12%");
  EXPECT_EQ(ToPercentage(0.375f), "38%");
  EXPECT_EQ(ToPercentage(0.626f), "63%");
  const float values[] = {2, 0.1f, 1 / 3.0f};
  EXPECT_THAT(ToStringArray(values), ElementsAre("2", "0.1", "0.3333333"));
  EXPECT_EQ(WrapColorDeco(values, "009800")[1], "<color=#009800>0.1</color>");
}

TEST(WeightedPick, ABoundaryGoesToTheEarlierEntry) {
  // The entry chosen is the first whose running total reaches the roll. A roll of exactly 0 thus
  // picks even an entry of weight 0, and a roll of 1 against totals 1 and 2 picks the first.
  EXPECT_EQ(PickItemAt({{7, 0}, {9, 5}}, 0), 7);
  EXPECT_EQ(PickItemAt({{7, 0}, {9, 5}}, 0.001f), 9);
  EXPECT_EQ(PickItemAt({{4, 1}, {3, 1}}, 1), 4);
}

TEST(WeightedPick, CopesWithNothingToChoose) {
  Engine engine;
  LogCapture log;
  EXPECT_EQ(PickItemByWeight(OrderedMap<int, int>{}), 0);
  // Without a positive weight the first key is taken. Duplicate keys, or lists of different
  // length, give 0 instead.
  EXPECT_EQ(PickItemByWeight({8, 2}, {0, 0}), 8);
  EXPECT_EQ(PickItemByWeight({8, 8}, {1, 1}), 0);
  EXPECT_EQ(PickItemByWeight({8, 2}, {1}), 0);
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST(WeightedPick, DrawsMatchTheirWeights) {
  Engine engine;
  constexpr int kDraws = 20000;
  // The weights add up to 100, so each one is its expected percentage. For 70 the standard
  // deviation over 20000 draws is about 0.32 points, which leaves the tolerance of 1 roughly three
  // deviations wide. The keys are out of numeric order deliberately for the lookup.
  const OrderedMap<int, int> weights = {{5, 70}, {1, 0}, {9, 25}, {3, 5}};
  std::map<int, int> counts;
  for (int i = 0; i < kDraws; ++i) ++counts[PickItemByWeight(weights)];
  for (const auto& [key, weight] : weights) EXPECT_NEAR(100.0 * counts[key] / kDraws, weight, 1) << key;
}

TEST(RandomPicks, DrawWithoutReplacement) {
  Engine engine;
  LogCapture log;
  const std::vector<int> list = {1, 2, 3, 4};
  EXPECT_THAT(GetSeveralRandom(list, 4), testing::UnorderedElementsAreArray(list));
  EXPECT_TRUE(GetSeveralRandom(list, -1).empty());
  // Asking for more than there is logs once and returns the list in its own order, whereas a
  // negative count gives an empty list silently.
  EXPECT_EQ(GetSeveralRandom(list, 5), list);
  EXPECT_THAT(log.lines, ElementsAre("<color=red>超出范围</color>"));
  EXPECT_THROW(GetRandom(std::vector<int>{}), std::out_of_range);
}

}  // namespace
}  // namespace orv
