#pragma once

// In the park, what stands lower and further left is drawn in front. One rule, and three ways to apply it.

#include <utility>
#include <vector>

#include "engine/scene/graphic.h"

namespace orv {

namespace FunctionScript {

int GetSoringOrder(Vec2 worldPos);
int GetSoringOrder(const Node& trans);

}  // namespace FunctionScript

// For scenery: sorts its pictures once, when it starts.
class StaticSortingOrder : public Component {
 public:
  using Graphics = std::vector<Graphic*>;

  Graphic* spriteRenderer = nullptr;
  Graphic* extraSprite = nullptr;                   // one above
  std::vector<std::pair<int, Graphics>> spriteDic;  // by offset
  Graphics order0Sprites, order1Sprites, order2Sprites, order3Sprites;

  void Start() override;
};

// For visitors: sorts the figure and its bubble every frame.
class SortingOrder_OhMan : public Component {
 public:
  Graphic* animCtrl = nullptr;
  Node* trans = nullptr;  // decides the order; its own node when null
  std::vector<Graphic*> bubbleSprites;

  void Start() override;
  // Late, so that it sees where this frame's tweens have moved the visitor.
  void LateUpdate() override;
};

// For pick-ups: sorts when it is placed.
class SortingOrder_PickUp : public Component {
 public:
  Graphic* spriteRenderer = nullptr;
  Graphic* extraSprite = nullptr;  // the shadow, one below

  void Init() { Resort(); }
  void Resort();
};

}  // namespace orv
