/*
 * Turns a world position into a drawing order and gives it to graphics, with small offsets between
 * the parts of one object. The components share one formula and SetOrder, which skips null
 * graphics. They differ in when they apply it: at start, late in every frame, or when asked.
 */
#include "core/effects/sorting_order.h"

#include "engine/scene/node.h"

namespace orv {
namespace {

constexpr int kBubbleOffset = 2;

void SetOrder(Graphic* graphic, int order) {
  if (graphic) graphic->sortingOrder = order;
}

void SetOrder(const std::vector<Graphic*>& graphics, int order) {
  for (Graphic* graphic : graphics) SetOrder(graphic, order);
}

}  // namespace

int FunctionScript::GetSoringOrder(Vec2 worldPos) {
  // Height outweighs sideways position: at (1, 2) the order is -2000 - 300 + 1000 = -1300, and
  // half a unit lower it is -800, further in front.
  constexpr Vec2 kWeight{-300, -1000};
  constexpr float kAtOrigin = 1000;
  return TruncToInt(worldPos.y * kWeight.y + worldPos.x * kWeight.x + kAtOrigin);
}

int FunctionScript::GetSoringOrder(const Node& trans) {
  return GetSoringOrder(trans.WorldPosition());
}

void StaticSortingOrder::Start() {
  const int base = FunctionScript::GetSoringOrder(GetNode());
  SetOrder(spriteRenderer, base);
  SetOrder(extraSprite, base + 1);
  for (const auto& [offset, graphics] : spriteDic) SetOrder(graphics, base + offset);
  int order = base;
  // order++ passes the old value, so order0Sprites shares base with spriteRenderer and
  // order3Sprites gets base + 3.
  for (const Graphics* graphics : {&order0Sprites, &order1Sprites, &order2Sprites, &order3Sprites}) {
    SetOrder(*graphics, order++);
  }
}

void SortingOrder_OhMan::Start() {
  if (animCtrl) animCtrl->sortingLayer = SortingLayer::OnWorldObj;
  for (Graphic* bubble : bubbleSprites) bubble->sortingLayer = SortingLayer::OnWorldObj;
}

void SortingOrder_OhMan::LateUpdate() {
  const int order = FunctionScript::GetSoringOrder(trans ? *trans : GetNode());
  SetOrder(bubbleSprites, order + kBubbleOffset);
  SetOrder(animCtrl, order);
}

void SortingOrder_PickUp::Resort() {
  const int order = FunctionScript::GetSoringOrder(GetNode());
  SetOrder(spriteRenderer, order);
  SetOrder(extraSprite, order - 1);
}

}  // namespace orv
