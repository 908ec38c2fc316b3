#pragma once

#include "engine/scene/component.h"

namespace orv {

class SpriteRenderer;
struct Sprite;

// One of the trees that grow with the level of the first facility.
class TreeBase : public Component {
 public:
  explicit TreeBase(const Sprite* seedling) : seedling_(seedling) {}

  SpriteRenderer* sp = nullptr;

  void ShowTree(const Sprite* sprite, bool isAnim);
  void OnAttach() override;

 private:
  const Sprite* seedling_;
};

}  // namespace orv
