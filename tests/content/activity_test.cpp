// The side activities: trade, trips, events, bubbles and gifts.

#include "tests/content/content_check.h"

namespace orv {
namespace {

using namespace DBase;
using enum ItemType;

// The unlock value an event must have before it may give wrenches.
constexpr int kWaitsForDIY = 6;
constexpr int kEventBubble = 17, kChatBubble = 19;

// The kind decides which table the id is looked up in. Toys and badges share one, and so do
// collectibles and their shards, where the id is the collectible's type and not its row. For a
// plain kind the id is ignored; any other kind is refused.
bool NamesAnItem(int kind, int id) {
  if (IsKind(kind, {MH, Badge})) return AllMHs().contains(id);
  if (IsKind(kind, {Collection, CollectionShards})) return allCollectionsByType().contains(id);
  return IsKind(kind, {MHBox}) ? allMHStories().contains(id) : IsPlainKind(kind);
}

TEST_F(Content, EveryTradeCanBePaidAndDelivered) {
  REQUIRE(allMerchantsByType().Keys() == std::vector{1, 2, 3, 4, 6} && AllMerchant()[1].type == 1);
  Each("Merchant", AllMerchant(), [](const MerchantInfo& row) {
    REQUIRE(IsKind(row.ntype, {Coin, Badge, MHTicket, Wrench}) && NamesAnItem(row.ntype, row.nid));
    REQUIRE(row.nnumber >= 2);  // a sale halves it
    // Whole toys and collectibles are ruled out by kind, because NamesAnItem would accept them.
    // Badges and shards may still be sold.
    REQUIRE(!IsKind(row.ctype, {MH, Collection}) && NamesAnItem(row.ctype, row.cid));
    // Boxes are sold one at a time, while other goods may come in larger numbers.
    REQUIRE(row.cnumber >= 1 && (row.cnumber == 1 || !IsKind(row.ctype, {MHBox})) && !row.name.empty());
  });
  REQUIRE(allBuyerBidByLevel().Keys() == Range(1, 5));
  EachInGroups("SellMHBid", allBuyerBidByLevel(), [](const SellMHBidInfo& bid, auto) {
    // No part of a bid may be negative, and the largest must still come to at least 1 after the
    // star multiplier, so that a buyer pays something.
    const auto [least, most] = std::minmax({bid.coin, bid.wrench, bid.funcItemShards, bid.normalTicket});
    REQUIRE(least >= 0 && most * DBase::SValue().sellStarMutiplier >= 1);
  });
}

TEST_F(Content, CapsulesAreNeverEmpty) {
  REQUIRE(allGachas().Keys() == Range(1, 3));
  Each("Gacha", allGachas(), [](const GachaInfo& row) {
    // Row 2 is the one that costs something; the others must have no price.
    REQUIRE((row.price > 0) == (row.id == 2) && row.amount >= 1 && row.CD >= 0);
    // A rule holds a chance, then the least and the most to give. {0.5, 2, 3} passes, while {0.5,
    // 0, 3} fails because a win could give nothing. The length is tested first, so the indexing
    // stays within the vector; a fourth entry is not looked at.
    const auto isRule = [](const std::vector<float>& rule, std::size_t length) {
      return rule.size() == length && Between(rule[0], 0, 1) && Between(rule[1], 1, rule[2]);
    };
    for (const auto& rule : {row.gold, row.mhTicket, row.ohPoint, row.funItemShards, row.wheelTicket}) {
      REQUIRE(rule.empty() || isRule(rule, 3));
    }
    REQUIRE(row.wrench.empty() || isRule(row.wrench, 4));
    // Unlike the others, the badge rule may not be left empty, so each capsule has at least one
    // rule to go by.
    REQUIRE(isRule(row.badge, 3));
  });
}

TEST_F(Content, DestinationsAreOpenButForTheFamousTwo) {
  REQUIRE(allTravels().size() >= 14 && Count(allTravels(), [](auto& row) { return row.level == 5; }) > 0);
  Each("Travel", allTravels(), [](const TravelInfo& row) {
    // Rows 11 and 12 must start locked and the rest open. The test of the famous visitors finds
    // these two by the same ids, so change them together.
    REQUIRE(row.unlock == !OneOf(row.id, {11, 12}) && row.chance > 0 && row.time > 0);
    REQUIRE(!row.address.empty() && !row.content.empty() && Between(row.level, 1, 5));
    // Zero stands for no special collectible; anything else must be a collectible's type.
    REQUIRE(row.SpecialCollection == 0 || allCollectionsByType().contains(row.SpecialCollection));
    for (const auto& range : {row.goldReward, row.ticketReward}) {
      REQUIRE(range.size() == 2 && Between(range[0], 0, range[1]));
    }
  });
}

// One of an event's two options, gathered from the c1 or the c2 columns so that the same checks
// serve both. Each outcome pairs its text with its reward.
struct Choice {
  std::string label, progress, promise;
  std::vector<int> cost;
  int threshold;
  std::pair<std::string, std::vector<int>> first, second;
};

// The reward is either empty or a kind and an amount. An empty one is refused if the promise
// begins with 一定, "certainly", because the player would then be told of a sure gain and get
// nothing.
void CheckOutcome(const RandomEventInfo& event, const Choice& choice, const std::string& text,
                  const std::vector<int>& reward) {
  REQUIRE(IsDialogue(text));
  if (reward.empty()) return REQUIRE(!choice.promise.starts_with("一定"));
  REQUIRE(reward.size() == 2 && IsPlainKind(reward[0]) && reward[1] >= 1);
  REQUIRE(!IsKind(reward[0], {Wrench}) || event.unlock == kWaitsForDIY);
  // The window draws 松饼 as a coin.
  constexpr std::pair<ItemType, const char*> kWords[] = {{Coin, "松饼"},       {Heart, "爱心糖"},
                                                         {MHTicket, "盲盒券"}, {Wrench, "扳手"},
                                                         {OhPoint, "欧气"},    {WheelTicket, "钥匙"}};
  // The promise must name what can be won: a reward of {MHTicket, 2} needs 盲盒券 in it. A plain kind
  // missing from this list passes without a word.
  for (const auto& [kind, word] : kWords) {
    REQUIRE(!IsKind(reward[0], {kind}) || choice.promise.find(word) != std::string::npos);
  }
}

void CheckChoice(const RandomEventInfo& event, const Choice& choice) {
  // A threshold of 101 marks a first outcome that cannot fail. With 60 both outcomes are checked,
  // with 101 the second is skipped, so its columns may stay empty.
  constexpr int kAlways = 101;
  REQUIRE(!choice.label.empty() && !choice.progress.empty() && Between(choice.threshold, 2, kAlways));
  REQUIRE(choice.cost.empty() || (choice.cost.size() == 2 && IsKind(choice.cost[0], {Coin})));
  CheckOutcome(event, choice, choice.first.first, choice.first.second);
  if (choice.threshold < kAlways) CheckOutcome(event, choice, choice.second.first, choice.second.second);
}

TEST_F(Content, EventsGiveWhatTheyPromise) {
  constexpr int kTenSeriesEvent = 7;
  REQUIRE(allRandomEvents().Keys() == Range(1, 12));
  // Some events must be open to a player who has not yet reached the DIY stage.
  REQUIRE(Count(allRandomEvents(), [](auto& event) { return event.unlock != kWaitsForDIY; }) > 0);
  Each("RandomEvent", allRandomEvents(), [](const RandomEventInfo& e) {
    REQUIRE(!e.title.empty() && !e.content.empty() && e.c1_need_spec.empty() == (e.id != kTenSeriesEvent));
    // If the first choice asks for anything, the second must be free, so a player who cannot pay
    // still has a way out of the event.
    REQUIRE((e.c1_need.empty() && e.c1_need_spec.empty()) || e.c2_need.empty());
    // The braces fill Choice by position, so a new field there must be added at the same place in
    // both calls.
    CheckChoice(e, {e.choice1,
                    e.progressHint1,
                    e.c1_resulttext,
                    e.c1_need,
                    e.c1_result1_chance,
                    {e.c1_result1, e.c1_result1_reward},
                    {e.c1_result2, e.c1_result2_reward}});
    CheckChoice(e, {e.choice2,
                    e.progressHint2,
                    e.c2_resulttext,
                    e.c2_need,
                    e.c2_result1_chance,
                    {e.c2_result1, e.c2_result1_reward},
                    {e.c2_result2, e.c2_result2_reward}});
  });
}

TEST_F(Content, EveryBubbleCanAppear) {
  REQUIRE(IsKind(allOhManBubbles()[1].type, {Coin}) && allOhManBubbles()[1].amount.size() == 2);
  for (const int type : {static_cast<int>(OhPoint), kEventBubble, kChatBubble}) {
    REQUIRE(allOhManBubblesByTypes().contains(type));
  }
  Each("Bubble", allOhManBubbles(), [](const BubbleInfo& row) {
    REQUIRE(!Between(row.id, 8, 12));  // locked, and nothing opens them
    REQUIRE(row.chance > 0 && row.limit >= 1 && OneOf(row.isStar, {0, 1}));
    if (row.type == kChatBubble) return REQUIRE(!row.des.empty());
    // An event bubble is let off the reward rules below, as a chat bubble is by the return above.
    if (row.type == kEventBubble) return;
    REQUIRE(IsPlainKind(row.type));
    // Either a fixed amount or a range that truly rises: {5} and {2, 5} pass, {5, 5} does not.
    REQUIRE(row.amount.size() == 1 || (row.amount.size() == 2 && row.amount[0] < row.amount[1]));
  });
}

TEST_F(Content, GiftsAreOfKindsTheirWindowsCanGive) {
  REQUIRE(allBallons().Keys() == Range(1, 2));
  Each("Balloon", allBallons(), [](const BalloonInfo& row) {
    REQUIRE(row.gold > 0 && row.ticket >= 1 && Between(row.ticketChance, 0, 1));
  });

  REQUIRE(IsKind(allADEvents()[1].rewardType, {MHTicket}) && allADEvents()[1].titleFile == "礼物_盲盒券");
  REQUIRE(IsKind(allADEvents()[3].rewardType, {Coin}));
  Each("AdEvent", allADEvents(), [](const AdEventInfo& row) {
    REQUIRE(row.id > 0 && row.weight > 0 && !row.des.empty());
    // A collectible is handed out singly, so its amount is settled here and the rules below do not
    // apply.
    if (IsKind(row.rewardType, {Collection})) return REQUIRE(row.rewardAmount == 1);
    // Coins and tickets pass whatever amount the row holds; other plain kinds need at least 1.
    REQUIRE(IsKind(row.rewardType, {Coin, MHTicket}) ||
            (IsPlainKind(row.rewardType) && row.rewardAmount >= 1));
  });

  REQUIRE(allWheels().Keys() == Range(1, 6));
  Each("Wheel", allWheels(), [](const WheelInfo& row) {
    REQUIRE(IsKind(row.type, {Coin, MHTicket, HiddenMH, MHBox}) && row.weight > 0 && row.amount > 0);
  });
}

TEST_F(Content, SignInWeeksShareTheirFixedFrames) {
  constexpr int kWeek = 7;
  REQUIRE(AllSignIns().Keys() == Range(1, 4 * kWeek) && !IsKind(AllSignIns()[1].reward, {Badge}));
  Each("SignIn", AllSignIns(), [](const SignInInfo& day) {
    REQUIRE(IsKind(day.reward, {Coin, Badge, Collection, MHTicket, Wrench, HiddenMH, WholeSet}) &&
            day.number >= 1);
    // The type column is checked just for collectibles, where it names which one is given.
    REQUIRE(!IsKind(day.reward, {Collection}) || (day.number == 1 && NamesAnItem(day.reward, day.type)));
    // Maps a day to the same weekday of the first week: day 16 gives 15 % 7 + 1 = 2.
    const int firstWeek = AllSignIns()[(day.id - 1) % kWeek + 1].reward;
    const auto isFixed = [](int kind) { return IsKind(kind, {Badge, HiddenMH, WholeSet}); };
    // Badges, hidden toys and whole sets must fall on the same weekdays in all four weeks. Coins
    // may turn into tickets from one week to the next, but a badge may not take their place.
    REQUIRE(day.reward == firstWeek || (!isFixed(day.reward) && !isFixed(firstWeek)));
  });
}

}  // namespace
}  // namespace orv
