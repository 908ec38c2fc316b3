/*
 * Flies pooled icons from one world point to another and then runs the sender's action. StartFly
 * takes a piece from the pool for each unit, moves its node along the path and may let the icon
 * inside burst outwards at the same time. Each piece goes back to the pool when it lands, so later
 * flights reuse the nodes.
 */
#include "ui/framework/rewards/ui_collect_reward1_pop_out.h"

#include "engine/base/dice.h"
#include "engine/motion/tween.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/surfaces.h"

namespace orv {

void SingleReward::OnAttach() {
  img = &theme::Icon(GetNode(), "Icon", "", 100);
}

void SingleReward::SetItemIcon(const Sprite* sprite) {
  img->sprite = sprite;
}

void SingleReward::FlyInCircle() {
  Dice& dice = CosmeticRandom();
  Node& icon = img->GetNode();
  const Vec2 direction = Direction(dice.Range(0.0f, 360.0f));
  const float distance = dice.Range(0.7f, 1.3f) * static_cast<float>(radius);
  // Out and back takes 1.1 to 1.5 s and a flight 1.3 to 1.7 s, so a reused piece may still be
  // falling back.
  tween::Kill(icon);
  tween::Move(icon, direction * distance, dice.Range(0.3f, 0.5f)).SetEase(Ease::OutQuint).OnComplete([&icon] {
    tween::Move(icon, {0, 0}, CosmeticRandom().Range(0.8f, 1.0f)).SetEase(Ease::InQuad);
  });
}

void UICollectReward1_PopOut::Build(Node& root) {
  rewardParent = &root.AddChild("Icons");
}

void UICollectReward1_PopOut::OpenWindow(const CollectReward1Args& args) {
  GetNode().SetActive(true);
  GetNode().BringToFront();
  StartFly(args);
}

void UICollectReward1_PopOut::StartFly(const CollectReward1Args& data) {
  const Sprite* icon = FunctionScript::GetItemIconByType(data.type);
  const bool bursts = data.number > 1;
  for (int i = 0; i < data.number; ++i) {
    SingleReward& piece = GetSingleReward();
    if (bursts) piece.FlyInCircle();
    piece.SetItemIcon(icon);
    piece.GetNode().SetWorldPosition(data.startPt);
    const float seconds = (bursts ? 1.5f : 0.6f) + CosmeticRandom().Range(-0.2f, 0.2f);
    // Only the last piece created carries finishAct, so it runs once per flight. Durations vary at
    // random, so other pieces may land after it.
    tween::MoveWorld(piece.GetNode(), data.endPt, seconds)
        .SetEase(Ease::InCubic)
        .OnComplete([this, &piece, finishAct = i == data.number - 1 ? data.finishAct : nullptr] {
          // The piece is returned first, so an action that starts another flight can already reuse
          // it.
          BackToQueue(piece);
          if (finishAct) finishAct();
        });
  }
}

SingleReward& UICollectReward1_PopOut::GetSingleReward() {
  if (rewardObjPool.empty()) return rewardParent->AddChild("SingleReward").Add<SingleReward>();
  SingleReward& piece = *rewardObjPool.front();
  rewardObjPool.pop_front();
  piece.GetNode().SetActive(true);
  return piece;
}

void UICollectReward1_PopOut::BackToQueue(SingleReward& s) {
  s.GetNode().SetActive(false);
  rewardObjPool.push_back(&s);
}

}  // namespace orv
