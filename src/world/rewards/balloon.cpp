/*
 * Flies a balloon between two points, pays for each accepted tap and pops it on the last. FlyAlong
 * starts a flight and keeps the action that ends it. OnClick pays and counts down, and the last
 * tap plays the burst, whose closing event ends the flight early. Build must run first, because
 * taps drive the animator it sets up.
 */
#include "world/rewards/balloon.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/helpers/scene_helpers.h"
#include "engine/base/dice.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/camera.h"
#include "state/game_data.h"
#include "state/rules/achievement_system.h"
#include "world/park_sounds.h"
#include "world/scene/effects.h"
#include "world/scene/pieces.h"

namespace orv {

namespace {

constexpr int kNormalRow = 1, kSpecialRow = 2;
constexpr float kBobSeconds = 3.2f, kSquashSeconds = 0.35f, kBurstSeconds = 0.25f;

}  // namespace

// Three nodes keep the motions apart: the flight moves the root with its collider, the bob moves
// Drift, and taps scale only the picture.
void Balloon::Build(const LayoutEntry& layout) {
  Node& node = GetNode();
  Node& drift = node.AddChild("Drift");
  SpriteRenderer& picture = AddPicture(drift, "Picture", layout["sprite"].Picture());
  PutOnOverlay(picture, kBalloonOrder);
  node.Add<Collider>(layout["collider"].Shape());

  drift.Add<Animator>()
      .AddState("Bob", kBobSeconds)
      .Loop()
      .Y(drift, {{0, -0.12f}, {kBobSeconds / 2, 0.12f}, {kBobSeconds, -0.12f}})
      .Rotation(drift, {{0, 4}, {kBobSeconds / 2, -5}, {kBobSeconds, 4}});

  Node& skin = picture.GetNode();
  animator = &node.Add<Animator>();
  animator->AddState("Fly").Scale(skin, {{0, 1}});
  animator->AddState("Squash", kSquashSeconds)
      .OnTrigger("ClickOn")
      .ScaleX(skin, {{0, 1.25f}, {kSquashSeconds, 1, Ease::OutElastic}})
      .ScaleY(skin, {{0, 0.8f}, {kSquashSeconds, 1, Ease::OutElastic}});
  animator->AddState("Burst", kBurstSeconds)
      .OnTrigger("Boom")
      .Scale(skin, {{0, 0.9f}, {kBurstSeconds, 1.45f, Ease::InQuad}})
      .Event(kBurstSeconds, [this] { FinishiExplode(); });
}

// Resets what the last flight left, so one balloon can fly again. It needs two points, and at()
// throws on fewer. The duration is fixed, so a longer way is flown faster.
void Balloon::FlyAlong(const std::vector<Vec2>& pts, Action finalAct) {
  FunctionScript::PlaySAM(ParkSound::BalloonComes);
  isDead = false;
  finishAct = std::move(finalAct);
  clickedTimes = Game().progress.balloonClickTimes;
  tween::Move(GetNode().At(pts.at(0)), pts.at(1), static_cast<float>(DBase::SValue().ballonFlyDuration))
      .SetEase(Ease::Linear)
      .OnComplete(finishAct);
}

void Balloon::OnClick(const PointerEvent&) {
  if (isDead || FunctionScript::IsCursorOnUI()) return;
  BallonLoot();
  ++Game().recNums.ballonClickedTimes;
  AchievementSystem::CheckAchieves(AchieveType::BalloonTaps);
  // With 3 taps allowed, the first two leave 2 and 1 and squash the balloon, and the third leaves
  // 0 and bursts it. The loot is already paid by then.
  if (--clickedTimes <= 0) return ExplodeBalloonAnim();
  animator->SetTrigger("ClickOn");
  FunctionScript::PlaySAM(ParkSound::BalloonTap);
}

void Balloon::BallonLoot() {
  const BalloonInfo& info = DBase::allBallons()[isNormal ? kNormalRow : kSpecialRow];
  const Vec2 start = Camera::Main()->WorldToCanvas(GetNode().WorldPosition());
  if (Random().Value() < info.ticketChance)
    return Game().ChangeMHTicket(TruncToInt(info.ticket), start, "热气球");
  // Without a star the factor is still 1, so gold is not multiplied by zero. Gold 10 at 3 stars
  // and a factor of 1.5 pays 45.
  const auto stars = static_cast<float>(std::max(1, Game().CurrentStarLvl()));
  Game().ChangeMoney(RoundToInt(info.gold * stars * DBase::SValue().balloonRewardPara), start, "点击热气球");
}

void Balloon::ExplodeBalloonAnim() {
  isDead = true;
  animator->SetTrigger("Boom");
  FunctionScript::PlaySAM(ParkSound::BalloonBurst);
}

void Balloon::FinishiExplode() {
  ShowVfx(VFXName::BalloonBoom, GetNode().WorldPosition());
  // Stops the flight first, since its arrival would run the same action a second time.
  tween::Kill(GetNode());
  if (finishAct) finishAct();
}

}  // namespace orv
