/*
 * Tests the vending machine's draws, its luck gauge and the series that hearts unlock next. A draw
 * has two halves: Begin picks the toys, raises the draw count and uses up a full gauge, while
 * Complete hands out the toys and hearts and takes the tickets. The tests look between the halves
 * or check that a failed draw leaves all of it unchanged.
 */
#include "state/features/vending.h"

#include <set>

#include "tests/state/rules_fixture.h"

namespace orv {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class VendingTest : public RulesTest {
 protected:
  VendingTest() {
    values.tripleDrawTicketCost = 280;
    values.ohPointLimit = 30;
    held.MHTicket = 1000;
    OpenOnly(1);
  }

  // Locks all series in the table and then takes the given one off the list. Starting from the
  // full list undoes unlocks made by earlier draws.
  void OpenOnly(int series) {
    progress.lockedMHSeries = DBase::allMHStories().Keys();
    std::erase(progress.lockedMHSeries, series);
  }

  int& gauge = progress.currentOhPoint_VendorMachines;
  int& draws = game.recNums.totalDrawedTimes;
};

TEST_F(VendingTest, ADrawIsCountedAtTheTapAndPaidForAtTheEnd) {
  // This list overrides the open series: only series 1 is unlocked, yet the toy is from 7. A toy's
  // number divided by ten gives its series.
  values.drawedMHSeries = {7};
  const auto draw = Vending::BeginSingleDraw();
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(held.MHTicket, 1000);
  EXPECT_TRUE(held.lootedMH.empty());

  const int toy = Vending::CompleteDraw(*draw).at(0);
  EXPECT_EQ(toy / 10, 7);
  EXPECT_EQ(held.lootedMH.at(toy), 1);
  EXPECT_EQ(held.MHTicket, 900);
  EXPECT_EQ(held.heart, 1);
}

TEST_F(VendingTest, OnlyTheSecondDrawNeverRepeatsTheFirstToy) {
  game.ChangeMHNumber(11, 1);
  const auto repeats = [&](int drawsBefore) {
    int count = 0;
    for (int i = 0; i < 40; ++i) {
      // Each draw raises the count and its hearts may unlock a series, so both are put back before
      // the next attempt.
      draws = drawsBefore;
      OpenOnly(1);
      count += Vending::CompleteDraw(*Vending::BeginSingleDraw()).at(0) == 11;
    }
    return count;
  };
  EXPECT_EQ(repeats(1), 0);
  // Relies on chance: 40 attempts make it very unlikely that no repeat turns up.
  EXPECT_GT(repeats(2), 0);
}

TEST_F(VendingTest, ATripleDrawGivesThreeDifferentToysAndCountsItsRejects) {
  game.ChangeMHNumber(21, 1);
  for (int i = 0; i < 20; ++i) {
    const auto toys = Vending::BeginTripleDraw()->toys;
    EXPECT_EQ(std::set(toys.begin(), toys.end()).size(), 3u);
  }
  // Twenty triple draws account for 60, and the excess comes from rejected picks, which are
  // counted as well.
  EXPECT_GT(draws, 60);
}

TEST_F(VendingTest, ATripleDrawRepeatsWhenFewerThanThreeToysQualify) {
  // A full gauge limits the draw to the two toys 13 and 14, so three picks cannot all differ. The
  // gauge is emptied at Begin.
  gauge = 30;
  const auto draw = Vending::BeginTripleDraw();
  EXPECT_EQ(gauge, 0);
  const auto toys = Vending::CompleteDraw(*draw);
  EXPECT_EQ(toys.size(), 3u);
  EXPECT_THAT(toys, Each(testing::AnyOf(13, 14)));
  // 1000 - 280: the triple price applies, not three single ones.
  EXPECT_EQ(held.MHTicket, 720);
  EXPECT_EQ(held.heart, 3);
}

TEST_F(VendingTest, NothingToDrawCostsNothing) {
  gauge = 30;
  // Raises the guarantee until no toy qualifies. A single draw still begins and completes with no
  // toys, whereas a triple one does not begin.
  values.opGuarantee = 6;
  EXPECT_FALSE(Vending::BeginTripleDraw());
  EXPECT_THAT(Vending::CompleteDraw(*Vending::BeginSingleDraw()), IsEmpty());
  // No series is left open, so now even the single draw does not begin.
  OpenOnly(0);
  EXPECT_FALSE(Vending::BeginSingleDraw());

  EXPECT_EQ(log.Count("没有可以抽取的玩偶"), 3);
  EXPECT_THAT((std::array{held.MHTicket, held.heart, gauge, draws}), ElementsAre(1000, 0, 30, 0));
}

TEST_F(VendingTest, AnInjectionNeitherMakesNorDestroysLuck) {
  struct Case {
    int pocket, machine, asked, moved;
  };
  // The amount moved is the least of the amount asked, the pocket and the room up to 30: at 28
  // that is 2. A gauge already at 31 moves 0, never a negative amount.
  for (const Case c : {Case{50, 0, 7, 7}, Case{2, 0, 7, 2}, Case{50, 28, 7, 2}, Case{50, 31, 7, 0}}) {
    held.ohPoint = c.pocket;
    gauge = c.machine;
    Vending::InjectLuck(c.asked);
    EXPECT_EQ(held.ohPoint, c.pocket - c.moved);
    EXPECT_EQ(gauge, c.machine + c.moved);
  }
}

TEST_F(VendingTest, HeartsAimAtTheCheapestLockedSeries) {
  // The added row costs 2 hearts and wins until series 9 opens; then the aim falls back to 4.
  // Series 10 has no row, so there is nothing to aim at.
  Service<Tables>().Add(HeartInfo{.number = 2, .unlock = 9});
  EXPECT_EQ(Vending::NextHeartUnlock()->unlock, 9);
  OpenOnly(9);
  EXPECT_EQ(Vending::NextHeartUnlock()->unlock, 4);
  progress.lockedMHSeries = {10};
  EXPECT_EQ(Vending::NextHeartUnlock(), nullptr);
}

}  // namespace
}  // namespace orv
