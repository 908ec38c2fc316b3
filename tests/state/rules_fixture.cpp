/*
 * Fills the configuration tables with a few regular rows, sets the timing and price values, and
 * then begins a new game on them, so that a test can work out its results by hand. The constructor
 * needs that order: the tables, the values and the analytics service are in place before BeginGame
 * runs. The row builders share no state but the Tables object they are given. When a test ends,
 * the destructor searches the captured log for handlers that failed.
 */
#include "tests/state/rules_fixture.h"

#include "state/rules/deadlines.h"

namespace orv {
namespace {

// Series 3 gets the toys 31 to 34 and the rooms 30 and 31; a toy and a room may share a number
// because they are rows of different types. The toys' chances add up to 100: 50 + 30 + 18 + 2.
void AddSeries(Tables& tables, int series) {
  const int id = series * 10;
  tables.Add(MHStoryInfo{.id = series, .name = "系列" + std::to_string(series)});
  // Points such as 3.7 and 2.2 are fractions, so a total shows whether a rule rounds each one or
  // only the sum.
  tables.Add(MHInfo{
      .id = id + 1, .mhType = series, .quality = 1, .chance = 50, .point = 3.7f, .gold = 2.5f, .ticket = 1});
  tables.Add(MHInfo{.id = id + 2, .mhType = series, .quality = 2, .chance = 30, .point = 2.2f, .gold = 3});
  tables.Add(MHInfo{.id = id + 3, .mhType = series, .quality = 4, .chance = 18, .opChance = 3, .gold = 3.5f});
  tables.Add(MHInfo{.id = id + 4, .mhType = series, .quality = 5, .special = 1, .chance = 2, .opChance = 1});
  // Rooms count their levels from 0, and the second row, level 1, doubles the gold and the tickets
  // of the first.
  tables.Add(MHRoomInfo{
      .id = id, .roomType = series, .roomExpend = 100, .roomGold = 10, .roomTicket = 4, .point = 10.9f});
  tables.Add(MHRoomInfo{.id = id + 1, .roomType = series, .level = 1, .roomGold = 20, .roomTicket = 8});
  tables.Add(HandbookRewardInfo{.id = series, .threshold = {1, 2}});
}

// Collections are numbered type + level * 100, so type 3 at level 2 is 203. This stays unique
// while there are fewer than 100 types.
void AddBonusSources(Tables& tables) {
  const float shards[] = {10, 10, 20, 30, 40};
  const float percent[] = {10, 15, 25, 30, 40};
  for (int type = 1; type <= 15; ++type) {
    for (int level = 0; level < 5; ++level) {
      // Type 15 takes small whole numbers instead of percentages: at level 2 its parameters are
      // {3, 6}, where other types have {25, 50}.
      const float first = type == 15 ? static_cast<float>(level + 1) : percent[level];
      tables.Add(CollectionInfo{.id = type + level * 100,
                                .param = {first, 2 * first},
                                .level = level,
                                .number = shards[level],
                                .type = type,
                                .limit = type > 2});
    }
  }
  // Both rows of a staff type carry the same ohManType and no level, so the order in which they
  // are added is all that makes 2.9 the first and 6 the second.
  for (int staff = 1; staff <= 5; ++staff) {
    tables.Add(OHmanInfo{.ohManType = staff, .param = {2.9f}});
    tables.Add(OHmanInfo{.ohManType = staff, .param = {6}});
  }
  // The visiting order runs against the ids: id 8 comes first and id 1 last, so a rule that goes
  // by id instead gives a different visitor.
  for (int id = 1; id <= 8; ++id) tables.Add(FamousInfo{.famouID = id, .visitOrder = 9 - id});
}

void AddProgression(Tables& tables) {
  tables.Add(HeartInfo{.number = 3, .unlock = 4});
  tables.Add(HeartInfo{.number = 6, .unlock = 5});
  tables.Add(TaskInfo{.id = 1, .order = 1, .lv = 1, .value = 10, .taskType = 5});
  tables.Add(TaskInfo{.id = 2, .order = 2, .lv = 1, .value = 1, .taskType = 2, .taskTarget = 1});
  tables.Add(TaskInfo{.id = 3, .order = 3, .lv = 1, .value = 1, .taskType = 8});
  // In the second level the order also runs against the ids: task 5 comes before task 4.
  tables.Add(TaskInfo{.id = 4, .order = 2, .lv = 2, .value = 100, .taskType = 7});
  tables.Add(TaskInfo{.id = 5, .order = 1, .lv = 2, .value = 1, .taskType = 1, .taskTarget = 1});
  // Row 6, which needs 20, is added before row 5, which needs only 10, so rules cannot count on
  // the rows of a type being sorted by amount.
  tables.Add(UnlockConditionInfo{.id = 6, .type = 15, .amount = 20, .windowType = 22});
  tables.Add(
      UnlockConditionInfo{.id = 5, .type = 15, .amount = 10, .unlockCollection = {3}, .des = "寄售开张"});
  tables.Add(UnlockConditionInfo{.id = 34, .type = 15, .amount = 50});
  tables.Add(UnlockConditionInfo{.id = 40, .type = 23, .amount = 4, .trigger = 25});
  tables.Add(UnlockConditionInfo{.id = 29, .type = 23, .amount = 5});
  tables.Add(UnlockConditionInfo{.id = 32, .type = 24, .amount = 5});
  tables.Add(UnlockConditionInfo{.id = 41, .type = 7, .amount = 1});
  // Building ids start at 1 and run up to and including kCount.
  for (int id = 1; id <= TimedBuidingProgress::kCount; ++id)
    tables.Add(TimedBuildingInfo{.id = id, .name = "小屋", .buildTime = 60, .price = 100});
  tables.Add(AchievInfo{.achieveType = 4, .area = 1, .number = 1});
  tables.Add(AchievInfo{.achieveType = 4, .area = 2, .number = 3});
  for (int level = 1; level <= 9; ++level) tables.Add(RateInfo{.id = level});
  for (int id = 2; id <= 11; ++id) tables.Add(RateConditionInfo{.id = id, .number = id});
  // These six conditions have a range below zero, -30 to -10; the next six have a chance but no
  // range.
  for (int id = 12; id <= 17; ++id)
    tables.Add(RateConditionInfo{.id = id, .name = "落灰", .range = {-30, -10}, .chance = 1});
  for (int id = 18; id <= 23; ++id) tables.Add(RateConditionInfo{.id = id, .chance = 1});
}

void AddFeatures(Tables& tables) {
  tables.Add(DecorationInfo{.id = 1, .type = 1, .level = 1, .expend = 300, .product = 10.5f});
  tables.Add(DecorationInfo{.id = 2, .type = 1, .level = 2, .product = 13.2f});
  // There is one part for each of the four places, and its id, place and quality are the same
  // number.
  for (int id = 1; id <= 4; ++id) tables.Add(AssembleInfo{.id = id, .bodyPart = id, .quality = id});
  for (int id = 1; id <= 3; ++id) tables.Add(GachaInfo{.id = id, .amount = 2 * id});
  for (int type = 1; type <= 6; ++type) {
    tables.Add(
        MerchantInfo{.id = type, .type = type, .ntype = 1, .nnumber = 5 * type, .ctype = 10, .cnumber = 1});
  }
  // Ids 11 and 12 are the two destinations without the unlock flag, since it is set only for ids
  // below 10.
  for (const int id : {1, 2, 3, 4, 11, 12}) {
    tables.Add(TravelInfo{.id = id,
                          .level = id + 1,
                          .chance = 10,
                          .goldReward = {2, 3},
                          .ticketReward = {1, 1},
                          .unlock = id < 10});
  }
  for (int level = 1; level <= 5; ++level)
    tables.Add(SellMHBidInfo{.coin = 100, .normalTicket = 2, .level = level});
  tables.Add(RandomEventInfo{.id = 1});
  // The weights add up to 7, so events 1 and 3 each have three parts in seven and event 2 has one.
  tables.Add(AdEventInfo{.id = 1, .weight = 3, .rewardType = 10});
  tables.Add(AdEventInfo{.id = 2, .weight = 1, .rewardType = 16});
  tables.Add(AdEventInfo{.id = 3, .weight = 3, .rewardType = 1});
  tables.Add(BubbleInfo{.id = 1, .chance = 3, .type = 1, .amount = {3, 4}, .multiplier = 2, .limit = 2});
  tables.Add(BubbleInfo{.id = 2, .chance = 1, .type = 18, .limit = 1});
}

// Every period differs, so that a deadline armed from the wrong value shows.
void SetValues(SValue& values) {
  values.TravelCD = 500;
  values.defaultTravelTimes = 2;
  values.buyerPrefix = {"爱笑的"};
  values.buyerName = {"阿豆"};
  values.buyerRefreshCD = 2;
  values.sellStarMutiplier = 1.5f;
  values.MerchantRefreshTime = 30;
  values.RateRefreshTime = 40;
  values.RateTime = 10;
  values.BalloonRefreshTime = 45;
  values.fashionManTime = 50;
  values.shakeTimes = 3;
  values.newGold = 30;
  values.goldCD = 60;
  values.opGuarantee = 4;
  values.piggyBankAmount = 7.5f;
  values.piggyBankCD = 12.5f;
  values.piggyBankMaxLimit = 100;
  values.ticketTimes = 1;
  values.trainCD = 180;
  values.singleDrawTicketCost = 100;
  values.dayNightduration = 5;
  values.maxFamousPerDay = 1;
  values.famousVisitingCD = 20;
}

}  // namespace

// The header's references to the game were bound before this body runs, so they hold good only as
// long as BeginGame fills the same GameData and does not put another in its place.
RulesTest::RulesTest() {
  Tables& tables = Service<Tables>();
  // Fourteen series of four make 56 toys, with ids from 11 to 144.
  for (int series = 1; series <= 14; ++series) AddSeries(tables, series);
  AddBonusSources(tables);
  AddProgression(tables);
  AddFeatures(tables);
  SetValues(values);
  GameConfig().isShuShuActive = true;
  // Provided before the game begins, so that events sent during the start are recorded too.
  engine.Provide<AnalyticsService>(reports);
  BeginGame();
}

RulesTest::~RulesTest() {
  // The clock logs a handler's failure and carries on, which must not pass for success here.
  EXPECT_EQ(log.Count(" failed: "), 0);
}

// TimeLeft is empty for a deadline that is not armed; -1 stands for that and leaves 0 free for one
// that is due now.
double RulesTest::SecondsTo(std::string_view key) {
  const auto left = Deadline::TimeLeft(key);
  return left ? left->TotalSeconds() : -1;
}

}  // namespace orv
