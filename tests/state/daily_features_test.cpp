/*
 * Tests the features a player meets from day to day: tasks, the train's wait, signing in, the
 * contract, advertisement offers and the collector's rating. Each test puts the game into a chosen
 * state, calls the feature's functions and checks the saved progress and the events raised.
 * Rewards are mostly read from the pop-out event collected by the fixture, since that carries what
 * was given. Tests that need a grown park call GainEverything first.
 */
#include "core/config/tables.h"
#include "core/const/deadlines.h"
#include "state/features/ad_offer.h"
#include "state/features/collector_rating.h"
#include "state/features/contract.h"
#include "state/features/sign_in.h"
#include "state/features/task_board.h"
#include "state/features/train_ride.h"
#include "state/rules/deadlines.h"
#include "state/rules/production.h"
#include "tests/support/finished_game.h"
#include "tests/support/game_fixture.h"

namespace orv {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The rewards member is set up before the constructor's body runs, so it is already listening when
// the tables are loaded and the game begins.
class DailyFeaturesTest : public GameFixture {
 protected:
  DailyFeaturesTest() {
    DBase::Init();
    BeginGame();
  }

  // Returns a reference, so that tests can change a setting in place and the features read the new
  // value.
  static auto& Tuning() { return Service<Tables>().sValue; }

  std::vector<CollectReward2Args>& rewards = Heard(EventCode::ShowCollectReward2PopOut);
};

TEST_F(DailyFeaturesTest, TheTaskMarkGoesOutWithTheLastClaim) {
  auto& marks = Heard(EventCode::UpdateTask_UI);
  // Two tasks are ready, so the first claim still leaves one and must not touch the mark. Only the
  // second claim sends false.
  Game().progress.TaskReadyToClaimed = {1, 2};
  const int money = Game().Money();
  TaskBoard::Claim(0, {});
  EXPECT_TRUE(marks.empty());
  TaskBoard::Claim(1, {});
  EXPECT_THAT(marks, ElementsAre(false));
  EXPECT_THAT(Game().progress.currentTask, ElementsAre(4, 5, 3));
  EXPECT_EQ(Game().Money(), money + 100);
}

TEST_F(DailyFeaturesTest, ABadgeTaskDrawsAnOwnedToyAndIsClaimedWithoutOneToo) {
  const auto tasks = DBase::AllTasks().Values();
  // The table holds pointers, hence the double dereference: one for the iterator and one for the
  // pointer it finds.
  const TaskInfo& task = **std::ranges::find(tasks, static_cast<int>(ItemType::Badge), &TaskInfo::awardType);
  Game().progress.currentTask[0] = task.id;
  TaskBoard::Claim(0, {});
  // No toy is owned yet, so there is no badge to give. The claim must still finish the task and
  // put another in its slot, or the player would be stuck with it.
  EXPECT_TRUE(rewards.empty());
  EXPECT_THAT(Game().progress.finishedTask, ElementsAre(task.id));
  EXPECT_NE(Game().progress.currentTask[0], task.id);

  // With a single toy owned the draw has one possible result, which makes the badge's ID certain.
  Game().ChangeMHNumber(203, 1);
  Game().progress.currentTask[0] = task.id;
  TaskBoard::Claim(0, {});
  EXPECT_THAT(rewards.at(0).mhBadge, ElementsAre(Pair(203, TruncToInt(task.awardNumber))));
}

TEST_F(DailyFeaturesTest, AMissingTrainWaitIsArmedUnroundedAndOnlyOnce) {
  Tuning().trainCD = 7;
  Game().modifier.trainCD_Ratio = 0.5f;
  // Takes the deadline away so that NextDeparture has to arm it: 7 * (1 + 0.5) = 10.5 seconds,
  // with the half kept.
  GameManager::Instance().RemoveDeadLine(Const::TEvent_TicketRefresh);
  auto& timers = Heard(EventCode::UpdateTrainTimer_UI);
  const DateTime due = FunctionScript::GetCurrentTime().AddSeconds(10.5);
  EXPECT_EQ(TrainRide::NextDeparture(), due);
  Skip(3);
  // A second request three seconds later returns the first due time instead of starting the wait
  // again, and the timer event is not repeated.
  EXPECT_EQ(TrainRide::NextDeparture(), due);
  EXPECT_THAT(timers, ElementsAre(true));
}

TEST_F(DailyFeaturesTest, TheSignInPageKeepsAFinishedWeekForItsDayAndTheLastForGood) {
  const struct {
    int days;
    bool today;
    int week, marked;
    std::optional<int> lit;
  } cases[] = {{0, false, 0, 0, 0}, {6, false, 0, 6, 6},  {7, true, 0, 7, {}},   {7, false, 1, 0, 0},
               {8, true, 1, 1, 1},  {28, true, 3, 7, {}}, {28, false, 3, 7, {}}, {40, false, 3, 7, {}}};
  // Seven days signed show week 0 with seven marks while today is signed, and week 1 with none the
  // day after. From 28 days on the page stays at week 3, full, with no day lit.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    Game().recNums.signedDays = c.days;
    Game().dailyNums.isSigned = c.today;
    const SignIn::Page page = SignIn::CurrentPage();
    EXPECT_EQ(std::tie(page.weekNum, page.marked, page.lit), std::tie(c.week, c.marked, c.lit));
  }
  // The last case has 40 days and nothing signed today, so it is the end of the weeks that forbids
  // signing.
  EXPECT_FALSE(SignIn::CanSign());
}

TEST_F(DailyFeaturesTest, AWeekOfSigningGivesEachKindOnceADay) {
  // The badge on the third day needs an owned toy, and owning just this one makes it 101.
  Game().ChangeMHNumber(101, 1);
  for (int day = 0; day < SignIn::kDaysAWeek; ++day) {
    // Clearing the flag stands for a new day. The second Sign on that day must do nothing, so
    // fourteen calls give seven rewards.
    Game().dailyNums.isSigned = false;
    SignIn::Sign();
    SignIn::Sign();
  }
  ASSERT_EQ(rewards.size(), 7u);
  EXPECT_THAT(rewards[2].mhBadge, ElementsAre(Pair(101, 3)));
  EXPECT_THAT(rewards[3].rewardCollection, ElementsAre(Pair(1, 1)));
  ASSERT_EQ(rewards[4].mhToy.size(), 1u);
  EXPECT_EQ(DBase::AllMHs()[rewards[4].mhToy.front().first].special, 1);
  EXPECT_THAT(rewards[5].rewardItems, ElementsAre(Pair(ItemType::Wrench, 3)));
  EXPECT_EQ(rewards[6].mhToy.size(), 7u);
  // The fifth day gives one special toy, while the seven toys of the last day must contain none.
  for (const auto& [toy, count] : rewards[6].mhToy) EXPECT_NE(DBase::AllMHs()[toy].special, 1);
}

TEST_F(DailyFeaturesTest, SigningTheContractResumesTheFirstTour) {
  struct Tour : Object, TutorialPort {
    void TryExcuteTutorialStep(int index, int section) override { reports.emplace_back(index, section); }
    std::vector<std::pair<int, int>> reports;
  } tour;
  // The listener has to be attached before the contract is accepted, or the tutorial step would
  // pass unheard.
  GameManager::Instance().tutorialManager.Attach(tour);
  const int money = Game().Money();
  Contract::Accept(Contract::Offer(true), {}, {});
  EXPECT_THAT(tour.reports, ElementsAre(Pair(8, 0)));
  EXPECT_EQ(Game().Money(), money + Tuning().initInvestCoin);

  GainEverything();
  EXPECT_EQ(Contract::Offer(false).moneyNum, 0);
  // In a full park the later contract brings no money, only tickets at twice what the rooms
  // produce.
  EXPECT_EQ(Contract::Offer(false).ticketNum, 2 * FunctionScript::GetTotalRoomMhTicketProduct());
}

TEST_F(DailyFeaturesTest, OffersFollowTheParkAndStopAtTheDaysLimit) {
  const AdEventInfo &collection = DBase::allADEvents()[2], &coins = DBase::allADEvents()[3];
  EXPECT_EQ(AdOffer::Make(collection, true).rewardType, ItemType::Collection);
  GainEverything();
  EXPECT_EQ(AdOffer::Make(coins, false).rewardNum, Game().TotalCoinProduct() * Tuning().adEventCoinRatio / 2);
  EXPECT_EQ(AdOffer::Make(coins, false).Reason(), "抬头按钮广告事件_金币");

  const AdOffer shards = AdOffer::Make(collection, true);
  // One below the limit, so the next reward is the day's last. The deadline is removed first, so
  // that finding it unarmed shows GetReward did not arm another.
  Game().dailyNums.watchedADEventTimes = Tuning().adEventLimit - 1;
  GameManager::Instance().RemoveDeadLine(Const::TEvent_ADEvent);
  shards.GetReward();
  EXPECT_THAT(rewards.at(0).rewardCollectionShards, ElementsAre(Pair(shards.subID, 5)));
  EXPECT_FALSE(Deadline::IsArmed(Const::TEvent_ADEvent));
  // A new day brings them back, though the game was never closed.
  Game().dailyNums.ResetNums();
  // ResetNums itself has to arm the deadline, as the last reward left none to bring the next
  // offer.
  EXPECT_TRUE(Deadline::IsArmed(Const::TEvent_ADEvent));
}

TEST_F(DailyFeaturesTest, TheRankRunsFromThePassMarkToTheStandardAndScalesTheReward) {
  CollectorRateStruct& record = *Game().progress.collectorRateStruct;
  record.level = 2;  // A standard of 120, and 150 tickets.
  Game().baseInfo.currentStarLvl = 20;
  const struct {
    float reduce;
    int total, rank, tickets;
  } cases[] = {{1, 100, 100, 150}, {1, 110, 50, 188}, {1, 120, 1, 224}, {1, 900, 1, 224}, {0, 120, 1, 224}};
  // The numbers fit a pass mark of 120 - 1 * 20 = 100, so a score of 110 is halfway and ranks 50.
  // A reduce of 0 leaves no span between the mark and the standard, and the rank must still come
  // out as 1.
  for (const auto& c : cases) {
    Tuning().ratePointReduce = c.reduce;
    record.totalScore = c.total;
    EXPECT_EQ(CollectorRating::Rank(), c.rank) << c.total;
    CollectorRating::SendReward();
    // The tickets fit 150 * (1 + (100 - rank) / 200): rank 50 gives 187.5, rounded to 188, and
    // rank 1 gives 224.25, rounded to 224.
    EXPECT_EQ(rewards.back().rewardItems.at(ItemType::MHTicket), c.tickets) << c.total;
  }
}

}  // namespace
}  // namespace orv
