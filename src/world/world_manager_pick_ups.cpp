// The coins that houses and facilities can drop, and that lie in the park until they are tapped.

#include "core/config/dbase.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "engine/base/dice.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite_renderer.h"
#include "state/game_data.h"
#include "state/rules/items.h"
#include "world/buildings/house_base.h"
#include "world/facilities/deco_base.h"
#include "world/rewards/in_world_pick_up.h"
#include "world/world_manager.h"

namespace orv {

namespace {

constexpr float kPunch = 0.1f, kPunchSeconds = 0.2f;
constexpr float kJumpHeight = 3, kJumpSeconds = 0.5f;
constexpr float kLongestDropDelay = 4;

struct Drop {
  int coins;
  Node* target;
};

// `drops` is taken by value because the routine outlives the caller's list. The nodes are held by
// pointer only and must still exist after the delay.
Routine DropCo(Node* from, std::vector<Drop> drops) {
  // Each routine draws its own delay of up to 4 seconds, which spreads the drops of the houses and
  // facilities over time.
  co_await Seconds(Random().Range(0.0f, kLongestDropDelay));
  for (const Drop& drop : drops) {
    // A producer with nothing to give still gets a drop of 0 coins from Split, which is passed
    // over here.
    if (drop.coins > 0) Park().CreatePickUp(ItemType::Coin, drop.coins, *from, *drop.target);
  }
}

// Shares the coins between the first two points, and needs at least one point. 7 coins with a draw
// of 3 give 3 and 4; a single coin, or a single point, is not split.
std::vector<Drop> Split(int coins, const std::vector<Node*>& points) {
  if (points.size() == 1 || coins < 2) return {{coins, points.front()}};
  const int first = Random().Range(1, coins);
  return {{first, points[0]}, {coins - first, points[1]}};
}

void Lay(InWorldPickUp& pickUp, Node& point) {
  // Being a child of the point is what marks the coins as lying there: LandPickUp looks for them
  // among its children.
  pickUp.GetNode().SetParent(point, false);
  pickUp.GetNode().At(0, 0);
  pickUp.Land();
}

}  // namespace

// Reuses the pick-up that has been idle longest and makes a new one only when the pool is empty.
// Any type but Coin is served from the diamond pool.
InWorldPickUp& WorldManager::GetPickUp(ItemType itemtype) {
  const bool isCoin = itemtype == ItemType::Coin;
  auto& pool = isCoin ? coinsPickUpPool : diamondPickUpPool;
  if (!pool.empty()) {
    InWorldPickUp& idle = *pool.front();
    pool.pop_front();
    idle.GetNode().SetActive(true);
    return idle;
  }
  auto& made = InWorldPickUp::Create(isCoin ? InWorldPickUp::kCoin : InWorldPickUp::kDiamond, GetNode());
  // Ends a pick-up's use and puts it back in its pool. The pool is held by reference, which works
  // because it is a member of the park and not a local.
  made.returnAct = [this, &made, &pool] {
    made.GetNode().SetActive(false);
    // Moving back under the park's node frees the point for the next coins.
    made.GetNode().SetParent(GetNode(), false);
    pool.push_back(&made);
  };
  return made;
}

void WorldManager::RestorePickUps() {
  for (const auto& [ptIndex, saved] : Game().baseInfo.onScreenPickUps) {
    if (saved.type == ItemType::Null || saved.number <= 0) continue;
    // A saved index with no point in this park is logged and skipped, so the remaining entries are
    // still restored.
    if (ptIndex < 0 || ptIndex >= std::ssize(pickUpPts)) {
      LogCheck("存档里的拾取点{0}不存在", ptIndex);
      continue;
    }
    InWorldPickUp& pickUp = GetPickUp(saved.type);
    pickUp.Spawn(saved.number, ptIndex);
    Lay(pickUp, *pickUpPts[ptIndex]);
  }
}

// Punches the source, then lets the pick-up jump to `target` and land. The save changes only on
// landing. A target outside pickUpPts would get an index equal to the list's size, which at() in
// LandPickUp rejects with an exception.
void WorldManager::CreatePickUp(ItemType itemtype, int number, Node& from, Node& target) {
  const auto ptIndex = static_cast<int>(std::ranges::find(pickUpPts, &target) - pickUpPts.begin());
  tween::PunchScale(from, Vec2(kPunch), kPunchSeconds, 1).OnComplete([=, this, &from, &target] {
    InWorldPickUp& pickUp = GetPickUp(itemtype);
    pickUp.GetNode().SetWorldPosition(from.WorldPosition());
    pickUp.Spawn(number, ptIndex);
    tween::Jump(pickUp.GetNode(), target.WorldPosition(), kJumpHeight, 1, kJumpSeconds)
        .OnUpdate([&pickUp] { pickUp.ResetSortingOrder(); })
        .OnComplete([=, this, &pickUp] { LandPickUp(pickUp, itemtype, ptIndex); });
    from.Scaled(1);
  });
}

void WorldManager::LandPickUp(InWorldPickUp& pickUp, ItemType itemtype, int ptIndex) {
  Node& point = *pickUpPts.at(ptIndex);
  PickUpStruct& saved = Game().baseInfo.onScreenPickUps[ptIndex];
  // Coins already on the point absorb the new ones: 4 lying and 3 landing leave one pick-up of 7,
  // and the one that flew in returns to the pool. The search has to come before Lay, or the new
  // pick-up would find itself.
  if (auto* lying = point.GetInChildren<InWorldPickUp>()) {
    lying->AddNumber(pickUp.Number());
    saved.number = lying->Number();
    pickUp.returnAct();
  } else {
    saved = {itemtype, pickUp.Number()};
    Lay(pickUp, point);
  }
}

void WorldManager::SpawnCoinPickUps() {
  for (const auto& [type, decoID] : Game().baseInfo.currentLeveldDeco) {
    const int coins =
        FunctionScript::ApplyRatio(DBase::AllDecos()[decoID].product, Game().modifier.coinProduct_Deco_Ratio);
    const DecoBase& deco = *decos.at(type);
    // The facility must have at least one coin parent, since Split reads the first without a test.
    StartRoutine(DropCo(&deco.CoinSpawnPt(), Split(coins, deco.coinParents)));
  }
  for (const auto& [series, saved] : Game().baseInfo.builtHouse) {
    const HouseBase& house = *houses.at(series);
    // A house drops everything at one point and uses its sprite as the source, so it is the sprite
    // that gets the punch.
    StartRoutine(
        DropCo(&house.houseSprite->GetNode(), {{saved.GetCoinProduct(), house.diamonParents.front()}}));
  }
}

}  // namespace orv
