#pragma once

#include <array>
#include <string>

#include "core/enums/item_type.h"
#include "engine/base/math.h"

namespace orv {

struct CollectReward2Args;
struct RandomEventInfo;

// The two choices of a visitor's little story: what each costs, and how it turns out.
namespace RandomEvent {

// ItemType::Null for none.
struct Items {
  ItemType type = ItemType::Null;
  int amount = 0;
};

struct Outcome {
  std::string text;
  Items reward;
};

struct Choice {
  std::string caption;
  std::string prospect;     // what it may bring
  std::string specialNeed;  // shown in place of the cost
  std::string progressHint;
  Items cost;
  int seriesNeeded = 0;
  int threshold = 0;  // a roll of 1 to 100 below this gives the first outcome
  std::array<Outcome, 2> outcomes;
};

// `index` is 0 or 1.
Choice ChoiceOf(const RandomEventInfo& event, int index);
// The message that says why the player cannot take the choice; empty when they can.
std::string Refusal(const Choice& choice);
// Pays the cost and rolls the outcome.
Outcome Take(const Choice& choice);
// The icons fly from a point of the interface.
void Grant(const Items& reward, Vec2 from);
// The same as a bundle for the reward pop-out, which grants it alike.
CollectReward2Args AsBundle(const Items& reward);

}  // namespace RandomEvent
}  // namespace orv
