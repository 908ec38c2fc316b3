/*
 * Turns an event's table row into a choice, tells whether the player can afford it, charges the
 * cost and rolls one of two outcomes. Refusal comes first, because Take charges without checking.
 * Take only returns the outcome; its reward is then paid by Grant or through the AsBundle pop-out,
 * and using both would pay twice.
 */
#include "state/features/random_event.h"

#include "core/config/dbase.h"
#include "core/const/messages.h"
#include "core/events/event_args.h"
#include "engine/base/dice.h"
#include "state/game_data.h"
#include "state/rules/items.h"
#include "state/rules/rewards.h"

namespace orv::RandomEvent {
namespace {

constexpr char kSource[] = "欧仔随机事件";
// The connoisseur's exhibition needs toys of many series.
constexpr int kExhibitionEvent = 7;
constexpr int kExhibitionSeries = 10;

// A cell is a type followed by an amount. An empty one means nothing, and one with a type alone
// throws.
Items ItemsOf(const std::vector<int>& cell) {
  return cell.empty() ? Items{} : Items{static_cast<ItemType>(cell[0]), cell.at(1)};
}

const char* ShortageOf(ItemType type) {
  if (type == ItemType::Coin) return Const::NotEnoughMoney;
  if (type == ItemType::MHTicket) return Const::NotEnoughMHTicket;
  return type == ItemType::Wrench ? Const::NotEnoughWrench : "数量不足";
}

}  // namespace

// An index other than 0 gives the second choice, which has no special need or series condition.
Choice ChoiceOf(const RandomEventInfo& event, int index) {
  if (index == 0) {
    return {.caption = event.choice1,
            .prospect = event.c1_resulttext,
            .specialNeed = event.c1_need_spec,
            .progressHint = event.progressHint1,
            .cost = ItemsOf(event.c1_need),
            .seriesNeeded = event.id == kExhibitionEvent ? kExhibitionSeries : 0,
            .threshold = event.c1_result1_chance,
            .outcomes = {{{event.c1_result1, ItemsOf(event.c1_result1_reward)},
                          {event.c1_result2, ItemsOf(event.c1_result2_reward)}}}};
  }
  return {.caption = event.choice2,
          .prospect = event.c2_resulttext,
          .progressHint = event.progressHint2,
          .cost = ItemsOf(event.c2_need),
          .threshold = event.c2_result1_chance,
          .outcomes = {{{event.c2_result1, ItemsOf(event.c2_result1_reward)},
                        {event.c2_result2, ItemsOf(event.c2_result2_reward)}}}};
}

std::string Refusal(const Choice& choice) {
  // Tested before the cost, so a player who lacks both is told about the series.
  if (std::ssize(Game().recNums.lootedMHType) < choice.seriesNeeded) return Const::NotEnoughMHType;
  const auto [type, amount] = choice.cost;
  return type == ItemType::Null || FunctionScript::GetResourceEnough(type, amount) ? "" : ShortageOf(type);
}

Outcome Take(const Choice& choice) {
  const auto [type, amount] = choice.cost;
  if (type != ItemType::Null) FunctionScript::ChangeItem(type, -amount, kSource);
  // The roll must be below the threshold: 30 is met by 1 to 29, so by 29 rolls in 100. A threshold
  // of 1 never gives the first outcome.
  return choice.outcomes[Random().Range(1, 101) < choice.threshold ? 0 : 1];
}

void Grant(const Items& reward, Vec2 from) {
  Rewards::Grant(AsBundle(reward), from);
}

CollectReward2Args AsBundle(const Items& reward) {
  CollectReward2Args bundle{.source = kSource};
  // A reward of Null leaves the bundle empty apart from its source.
  if (reward.type != ItemType::Null) bundle.rewardItems[reward.type] = reward.amount;
  return bundle;
}

}  // namespace orv::RandomEvent
