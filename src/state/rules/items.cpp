/*
 * Routes an item kind to the GameData method that changes it, and answers questions about what the
 * player holds. The overload with a start position handles the kinds that have a flying animation
 * and passes the rest to the plain one. Helpers at the end clear a toy out of the houses and
 * rebuild the index of body parts.
 */
#include "state/rules/items.h"

#include "core/config/dbase.h"
#include "state/game_data.h"
#include "state/rules/checked.h"

namespace orv::FunctionScript {
namespace {

constexpr int kGateOfFactory = 6;

// A missing id fails whatever the number, so even asking for 0 is refused.
bool Holds(const OrderedMap<int, int>& counts, int id, int number) {
  return counts.contains(id) && counts.at(id) >= number;
}

}  // namespace

// Called from default branches. Other kinds pass without a message, so an unhandled kind that is
// not listed here goes unnoticed.
void ReportIfRetired(ItemType itemType) {
  if (itemType == ItemType::MHNormalTicketShards || itemType == ItemType::MHLimitedTicket ||
      itemType == ItemType::MHLimitedTicketShards) {
    LogError(Format("内容应该已被删除{0}", EnumName(itemType)));
  }
}

void ChangeItem(ItemType itemType, int changedNum, std::string_view source, int id) {
  GameData& game = Game();
  switch (itemType) {
    case ItemType::Coin:
      return game.ChangeMoney(changedNum, source);
    case ItemType::Heart:
      return game.ChangeHeart(changedNum);
    case ItemType::MH:
      return game.ChangeMHNumber(id, changedNum);
    case ItemType::Badge:
      return game.ChangeBadgeNum(id, changedNum);
    case ItemType::Collection:
      // A whole collectible is the shards of its first level, whatever the amount.
      if (const auto* first = CheckedLevel(DBase::allCollectionsByType(), id, 0, "收藏品")) {
        // If the first level costs 10, a new collectible gets 10 shards and levels up at once. For
        // one already held they count toward the next level.
        game.ChangeCollectionShards(id, TruncToInt(first->number));
      }
      return;
    case ItemType::CollectionShards:
      return game.ChangeCollectionShards(id, changedNum);
    case ItemType::MHTicket:
      return game.ChangeMHTicket(changedNum, source);
    case ItemType::Wrench:
      return game.ChangeWrench(changedNum);
    case ItemType::OhPoint:
      return game.ChangeOHPoint(changedNum);
    case ItemType::BodyPart:
      return game.ChangeBodyPartNum(id, changedNum);
    case ItemType::WheelTicket:
      return game.ChangeWheelTicket(changedNum);
    default:
      return ReportIfRetired(itemType);
  }
}

void ChangeItem(ItemType itemType, int changedNum, Vec2 startPos, std::string_view source, bool isOnlyOne,
                int id) {
  switch (itemType) {
    case ItemType::Coin:
      return Game().ChangeMoney(changedNum, startPos, source, isOnlyOne);
    case ItemType::MHTicket:
      return Game().ChangeMHTicket(changedNum, startPos, source);
    case ItemType::Wrench:
      return Game().ChangeWrench(changedNum, startPos);
    case ItemType::OhPoint:
      return Game().ChangeOHPoint(changedNum, startPos, isOnlyOne);
    default:
      // `id` matters only on this path; the kinds above have a single balance.
      return ChangeItem(itemType, changedNum, source, id);
  }
}

bool GetResourceEnough(ItemType itemType, int comparedNum, int subID) {
  const BaseInfo& held = Game().baseInfo;
  switch (itemType) {
    case ItemType::Coin:
      return held.money >= comparedNum;
    case ItemType::Heart:
      return held.heart >= comparedNum;
    case ItemType::MHTicket:
      return held.MHTicket >= comparedNum;
    case ItemType::Wrench:
      return held.wrench >= comparedNum;
    case ItemType::MH:
      return Holds(held.lootedMH, subID, comparedNum);
    case ItemType::Badge:
      return Holds(held.lootedBadge, subID, comparedNum);
    // Kinds not listed count as not enough, even when the player holds some, such as luck or wheel
    // keys. A new kind used as a price needs its own case.
    default:
      ReportIfRetired(itemType);
      return false;
  }
}

int GetItemNumber(ItemType type) {
  if (type == ItemType::MHTicket) return Game().baseInfo.MHTicket;
  // Only coins and ordinary tickets are counted; other kinds give 0.
  return type == ItemType::Coin ? Game().Money() : 0;
}

int ApplyRatio(float value, float ratio) {
  // The ratio is a share on top of the value: 200 with 0.25 gives 250.
  return RoundToInt(value * (1 + ratio));
}

bool ISConditionUnlock(int unlock) {
  // Only this one gate can be closed, and it opens with the DIY window; other numbers count as
  // unlocked.
  return unlock != kGateOfFactory || !Game().progress.IsLocked(WindowType::DIY);
}

// Empties the first slot in each house that shows the toy. PutMHInHouse changes a slot but adds or
// removes no house, so the loop over the map stays valid.
void TryRemoveToyFromHouse(int id) {
  for (const auto& [type, house] : Game().baseInfo.builtHouse) {
    const auto slot = std::ranges::find(house.shownMH, id);
    if (slot != house.shownMH.end())
      Game().PutMHInHouse(type, static_cast<int>(slot - house.shownMH.begin()), 0);
  }
}

void SetLootedBodyPartByType() {
  GameData& game = Game();
  // The index is rebuilt from nothing; without the clear a second call would list each part twice.
  game.lootedBodyPartByType.clear();
  for (const auto& [id, count] : game.baseInfo.lootedBodyPart) {
    game.lootedBodyPartByType[DBase::allBodyParts()[id].bodyPart].push_back(id);
  }
}

}  // namespace orv::FunctionScript
