/*
 * Plays the entrance of the reward window as overlapping steps. StartAnim resets the parts to
 * their starting pose, springs the title and fades in the hint, while UnrollCo opens the row and
 * then reveals its contents.
 */
#include "ui/framework/rewards/ui_anim_reward2_pop_out.h"

#include "core/effects/vfx_manager.h"
#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/group.h"
#include "engine/widgets/text.h"
#include "state/game_manager.h"

namespace orv {

void UIAnim_Reward2PopOut::StartAnim() {
  // A second call may come mid-entrance, and a leftover routine or tween would go on writing the
  // same scales and alphas.
  StopAllRoutines();
  tween::Kill(*title);
  tween::Kill(*hintTxt);
  tween::Kill(*itemsCg);
  tween::Kill(*itemsParent);

  tween::Scale(title->Scaled(0.5f), 1, 0.7f).SetEase(Ease::OutBack);
  CloseBtn->interactable = false;
  hintTxt->color.a = 0;
  tween::Fade(*hintTxt, 1, 0.5f).OnComplete([this] { CloseBtn->interactable = true; });
  itemsCg->alpha = 0;
  // Only the width starts at zero, so the row unrolls sideways at full height.
  itemsParent->scale = {0, 1};
  StartRoutine(UnrollCo());
}

Routine UIAnim_Reward2PopOut::UnrollCo() {
  co_await Seconds(0.2f);
  tween::Scale(*itemsParent, 1, 0.4f);
  if (const auto& effects = GameManager::Instance().vfxManager) {
    if (VFXController* boom = effects->CreateVFX(*GetNode().Parent(), VFXName::BoomVFX_UI)) {
      boom->GetNode().SetWorldPosition(itemsParent->WorldPosition());
    }
  }
  co_await Seconds(0.3f);
  tween::Fade(*itemsCg, 1, 0.4f);
}

}  // namespace orv
