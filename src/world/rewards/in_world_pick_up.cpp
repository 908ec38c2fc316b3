/*
 * Runs a heap of coins from its throw to its collection. Spawn gives it an amount and a point
 * while taps are off, Land turns them on, and a tap goes through PickUp, which pays, clears the
 * point's slot and hands the heap back through returnAct.
 */
#include "world/rewards/in_world_pick_up.h"

#include "core/audio/play_sam.h"
#include "engine/scene/camera.h"
#include "state/game_manager.h"
#include "world/park_sounds.h"
#include "world/scene/effects.h"
#include "world/scene/pieces.h"

namespace orv {

InWorldPickUp& InWorldPickUp::Create(const char* templateName, Node& parent) {
  const Prefab& prefab = *ResourceManager::LoadFromResource<Prefab>(LoadedResourceType::Prefab, templateName);
  return *prefab(parent).Get<InWorldPickUp>();
}

void InWorldPickUp::Build(const LayoutEntry& layout) {
  Node& node = GetNode();
  sortingOrder = &node.Add<SortingOrder_PickUp>();
  sortingOrder->spriteRenderer = &AddPicture(node, "Picture", layout["sprite"].Picture());
  sortingOrder->extraSprite = &AddPicture(node, "Shadow", layout["shadow"].Picture());
  collider_ = &AddFrontCollider(node, layout["collider"]);
  collider_->SetEnabled(false);
}

void InWorldPickUp::Spawn(int coins, int point) {
  number = coins;
  ptIndex = point;
  // A reused heap may still have its collider on from its last landing.
  collider_->SetEnabled(false);
  ResetSortingOrder();
}

void InWorldPickUp::Land() {
  collider_->SetEnabled(true);
  ResetSortingOrder();
}

void InWorldPickUp::ResetSortingOrder() {
  sortingOrder->Resort();
}

void InWorldPickUp::KeepInTheAir() {
  sortingOrder->spriteRenderer->sortingLayer = SortingLayer::Sky;
  sortingOrder->extraSprite->SetEnabled(false);
}

void InWorldPickUp::AddNumber(int coins) {
  // Adds in 64 bits, so a sum beyond the range of int is clamped instead of overflowing:
  // 2147483600 + 100 stays at 2147483647.
  number = ClampToInt(int64_t{number} + coins);
}

void InWorldPickUp::OnTap() {
  PickUp();
  FunctionScript::PlaySAM(ParkSound::PickUp);
}

// The sound is left to OnTap, so a direct call collects without it. returnAct is called unchecked
// and must be set by then.
void InWorldPickUp::PickUp() {
  constexpr char kSource[] = "捡金币";
  // With a window open the coins are added muted, with no start position and no floating number.
  if (GameManager::Instance().windows->IsAnyWindowOpen()) {
    Game().ChangeMoney(number, kSource, /*isMute=*/true);
  } else {
    Game().ChangeMoney(number, Camera::Main()->WorldToCanvas(Position()), kSource, /*isOnlyOne=*/true);
    ShowNumber(Position(), number);
  }
  Game().baseInfo.onScreenPickUps[ptIndex] = {};
  returnAct();
}

}  // namespace orv
