/*
 * Fills reward bundles and hands them over to the player. Add and the helpers for badges and toys
 * only change the bundle; nothing is granted until Grant walks through it and calls ChangeItem for
 * each entry. OpenBox uses no bundle: it grants its toy directly, then sends it to the opening
 * pop-out.
 */
#include "state/rules/rewards.h"

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/random_picks.h"
#include "state/game_data.h"
#include "state/rules/items.h"
#include "state/rules/pickers.h"

namespace orv::Rewards {
namespace {

// Returns a reference into the map for the kind, so adding 2 and then 3 of one toy leaves a single
// entry of 5. Kinds without a map of their own share rewardItems, where the id is ignored.
int& AmountOf(CollectReward2Args& bundle, ItemType type, int id) {
  switch (type) {
    case ItemType::Badge:
      return bundle.mhBadge[id];
    case ItemType::CollectionShards:
      return bundle.rewardCollectionShards[id];
    case ItemType::Collection:
      return bundle.rewardCollection[id];
    case ItemType::MH:
      return bundle.mhToy[id];
    case ItemType::BodyPart:
      return bundle.bodyParts[id];
    default:
      return bundle.rewardItems[type];
  }
}

}  // namespace

void ForEachWithID(const CollectReward2Args& bundle,
                   const std::function<void(ItemType, int id, int count)>& visit) {
  for (const auto& [id, count] : bundle.rewardCollectionShards) visit(ItemType::CollectionShards, id, count);
  for (const auto& [id, count] : bundle.rewardCollection) visit(ItemType::Collection, id, count);
  for (const auto& [id, count] : bundle.bodyParts) visit(ItemType::BodyPart, id, count);
  for (const auto& [id, count] : bundle.mhBadge) visit(ItemType::Badge, id, count);
  for (const auto& [id, count] : bundle.mhToy) visit(ItemType::MH, id, count);
}

void Grant(const CollectReward2Args& bundle, Vec2 from) {
  for (const auto& [type, count] : bundle.rewardItems)
    FunctionScript::ChangeItem(type, count, from, bundle.source);
  ForEachWithID(bundle, [&](ItemType type, int id, int count) {
    FunctionScript::ChangeItem(type, count, bundle.source, id);
  });
}

void Add(CollectReward2Args& bundle, ItemType type, int number, int id) {
  AmountOf(bundle, type, id) += number;
}

bool AddBadgesOfOneToy(CollectReward2Args& bundle, int number) {
  const auto& toys = Game().baseInfo.lootedMH;
  if (toys.empty()) return false;
  // The whole number goes to one toy: 3 means three badges of the same toy.
  bundle.mhBadge[AllExtension::GetRandomFromDic(toys).first] += number;
  return true;
}

bool AddToysOfSeries(CollectReward2Args& bundle, int series, bool hidden) {
  bool addedAny = false;
  for (const MHInfo* toy : DBase::AllMHs_Series()[series]) {
    if ((toy->special == 1) != hidden) continue;
    ++bundle.mhToy[toy->id];
    addedAny = true;
    // One hidden toy is enough, while the ordinary toys are all added, one copy each.
    if (hidden) break;
  }
  return addedAny;
}

bool AddToysOfAnySeries(CollectReward2Args& bundle, bool hidden) {
  // The presets for a game's first draws are passed over here. The list can be empty, so it is
  // tested before the random pick.
  const std::vector<int> open = FunctionScript::PickAvailableMHSeries(false);
  return !open.empty() && AddToysOfSeries(bundle, AllExtension::GetRandom(open), hidden);
}

void OpenBox(int series) {
  // The series must have at least one toy, since the pick is dereferenced at once. Hidden toys can
  // come up too.
  const int toy = AllExtension::GetRandom(DBase::AllMHs_Series()[series])->id;
  Game().ChangeMHNumber(toy, 1);
  EventManager::OnSendEvent(EventCode::ShowOpenBoxPopOut, {.boxIds = {toy}});
}

}  // namespace orv::Rewards
