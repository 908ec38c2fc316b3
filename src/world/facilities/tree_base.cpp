/*
 * Shows a tree as a gently swaying sprite and swaps its picture as it grows, either at once or by
 * shrinking and popping up again.
 */
#include "world/facilities/tree_base.h"

#include "engine/base/dice.h"
#include "engine/motion/tween.h"
#include "world/scene/living_sprite.h"
#include "world/scene/pieces.h"

namespace orv {

void TreeBase::OnAttach() {
  constexpr Stir kBreeze{.period = 4.5f, .sway = 0.022f};
  sp = &SortAt(GetNode().Add<LivingSprite>(seedling_, kBreeze), GetNode());
}

void TreeBase::ShowTree(const Sprite* sprite, bool isAnim) {
  constexpr float kQuickest = 0.3f, kSlowest = 0.5f;
  if (!isAnim) {
    sp->sprite = sprite;
    return;
  }
  tween::Kill(GetNode());
  tween::Scale(GetNode(), 0, kQuickest).OnComplete([this, sprite] {
    // The swap happens at scale 0, where it cannot be seen. Random growing times keep the trees
    // out of step.
    sp->sprite = sprite;
    PopIn(GetNode(), CosmeticRandom().Range(kQuickest, kSlowest));
  });
}

}  // namespace orv
