/*
 * Moves one visitor along a route of tweened legs and lets holds, jumps, looks around and rides
 * interrupt it. The route lives in mSequence, which these pause and later resume, while walks off
 * the route run in step_. Animation states change through SwitchStat, and isHeld_ and isAside_
 * tell others when the route must not be sent on. Build has to come first, since the other methods
 * use the parts it creates.
 */
#include "world/visitors/oh_man_base.h"

#include "core/helpers/containers.h"
#include "engine/base/dice.h"
#include "state/game_data.h"
#include "world/facilities/animation_deco.h"
#include "world/rewards/in_world_pick_up.h"
#include "world/scene/pieces.h"
#include "world/visitors/speech_bubble.h"
#include "world/visitors/visitor_detector.h"

namespace orv {

using enum OhManAnimationStat;

namespace {

constexpr float kSpeedSpread = 0.2f;
constexpr float kThrowHeight = 1.5f, kThrowSeconds = 0.5f;
constexpr float kAppearSeconds = 0.25f;

}  // namespace

void OhManBase::Build(const LayoutEntry& layout) {
  Node& node = GetNode();
  Puppet& figure = AddFigure(node, layout);
  animCtrl = &figure.GetNode().Add<OhManSkeleton>(figure);
  animCtrl->ReadClips(layout["clips"]);
  animCtrl->ContinueWalkDelegate.handler = [this] { Release(Gait()); };
  // The handler removes itself and empties animFinishAct before calling the action, so the action
  // runs once and may set a new one for a later play.
  animCtrl->CustomAnimCompleteDelegate.handler = [this] {
    animCtrl->RemoveCompleteDelegate(animCtrl->CustomAnimCompleteDelegate);
    if (const Action finish = std::exchange(animFinishAct, nullptr)) finish();
  };

  bubblePt = &AddPoint(node, "BubblePt", layout["bubblePt"]).Add<SpeechBubble>();
  bubblePt->Build(layout);
  collider = &AddFrontCollider(node, layout["collider"]);
  collider->SetEnabled(false);

  body_ = &node.Add<TriggerBody>();
  body_->onEnter.Add([this](TriggerArea& area) {
    if (auto* detector = dynamic_cast<VisitorDetector*>(&area)) detector->onVisitor(*this);
  });
  sorting_ = &node.Add<SortingOrder_OhMan>();
  sorting_->animCtrl = &figure;
  sorting_->bubbleSprites = bubblePt->graphics;
}

void OhManBase::TurnAlong(Vec2 heading) {
  animCtrl->TurnFacing(heading.x > 0, heading.y > 0);
}

void OhManBase::PlaceAt(Vec2 pt) {
  GetNode().At(pt);
  body_->Teleported();
}

void OhManBase::WalkAlong(const std::vector<Vec2>& pts, Action finalAct) {
  // The list of rides covers one route, so a visitor sent out again may play at them all once
  // more. The route needs at least two points; at() throws when there are fewer.
  playedDeco.clear();
  PlaceAt(pts.at(0));
  PopIn(animCtrl->GetNode(), kAppearSeconds);
  // Speeds fall between 0.8 and 1.2, and anything above 1 is shown as a run. Both values must be
  // set before Gait() is asked below.
  moveSpeed = ohManSpeed + Random().Range(-kSpeedSpread, kSpeedSpread);
  isHighSpd = moveSpeed > ohManSpeed;
  TurnAlong(heading_ = pts.at(1) - pts[0]);
  SwitchStat(Gait());

  mSequence.Kill();
  mSequence = Sequence(*this);
  for (size_t i = 1; i < pts.size(); ++i) {
    const Vec2 leg = pts[i] - pts[i - 1];
    mSequence.AppendCallback([this, leg] { TurnAlong(heading_ = leg); });
    // The time follows from the length, so the pace is the same on long and short legs: 3 units at
    // speed 1.2 take 2.5 seconds.
    mSequence.Append(tween::Move(GetNode(), pts[i], Length(leg) / moveSpeed).SetEase(Ease::Linear));
  }
  mSequence.OnComplete(std::move(finalAct));
}

void OhManBase::WalkTo(Vec2 pt, Action finalAct) {
  const Vec2 way = pt - GetNode().position;
  // The heading is not stored in heading_, which must keep the direction of the interrupted leg
  // for FinishPlay.
  TurnAlong(way);
  SwitchStat(Gait());
  step_.Kill();
  step_ = tween::Move(GetNode(), pt, Length(way) / moveSpeed)
              .SetEase(Ease::Linear)
              .OnComplete(std::move(finalAct));
}

void OhManBase::SwitchStat(OhManAnimationStat stat) {
  if (stat == currentAnimState) return;
  // Null has no entry in the lookup, so it is skipped both on leaving and on entering.
  if (currentAnimState != Null) _stats.At(currentAnimState)->Exit(*this);
  currentAnimState = stat;
  if (stat != Null) _stats.At(stat)->Entry(*this);
}

void OhManBase::EnterJumpState() {
  mSequence.Pause();
  animCtrl->StartJumpAnim();
}

void OhManBase::EnterKanState() {
  mSequence.Pause();
  animCtrl->StartKanAnim();
}

void OhManBase::SetActive(bool isActive) {
  isEnterthePark = isPlaying = isInQ = isHeld_ = isAside_ = false;
  if (!isActive) {
    mSequence.Kill();
    step_.Kill();
    SwitchStat(Null);
  }
  GetNode().SetActive(isActive);
  // This also takes a bubble still showing off the crowd's counts, so a hidden visitor does not
  // use up the bubble limit.
  SetClickingStat(OhManClickingStat::Null);
}

void OhManBase::Hold() {
  isHeld_ = true;
  mSequence.Pause();
  SwitchStat(Idle);
}

void OhManBase::Release(OhManAnimationStat stat) {
  isHeld_ = false;
  SwitchStat(stat);
  mSequence.Resume();
}

void OhManBase::ConsiderPlaying(AnimationDeco& ride) {
  const bool isOpen = Game().baseInfo.currentLeveldDeco.contains(ride.decoType) && ride.HasVacancy();
  if (!isOpen || !IsOnItsWay() || Contains(playedDeco, ride.decoType)) return;
  mSequence.Pause();
  isAside_ = true;
  playedDeco.push_back(ride.decoType);
  playBackPos = GetNode().position;
  ride.JumpInQueue(*this);
}

void OhManBase::Mount(Vec2 seat, int sortingOrder) {
  step_.Kill();
  PlaceAt(seat);
  // The sorting component is switched off so that it does not replace the fixed order of the seat.
  // FinishPlay switches it on again.
  sorting_->SetEnabled(false);
  animCtrl->SetSortingOrder(sortingOrder);
  animCtrl->TurnFacing(false, false);
}

void OhManBase::FinishPlay(Vec2 exit) {
  PlaceAt(exit);
  sorting_->SetEnabled(true);
  isPlaying = isInQ = false;
  WalkTo(playBackPos, [this] {
    // The flag stays set during the walk back, so that no jump or look around resumes the route
    // before the visitor has reached it.
    isAside_ = false;
    TurnAlong(heading_);
    mSequence.Resume();
  });
}

void OhManBase::ThrowCoinTo(const Node& parkGatePigBank) {
  // Visitors who face left or are not normal neither pay nor get isEnterthePark, which BubbleCo
  // asks for before it gives a bubble.
  if (!animCtrl->isFacingRight || !animCtrl->IsNormal()) return;
  CreatePickUp(parkGatePigBank);
  isEnterthePark = true;
}

void OhManBase::CreatePickUp(const Node& target) {
  // Each visitor makes its coin at the first throw and reuses it. The coin hangs beside the
  // visitor, not under it, so it does not follow the walk.
  if (!coinPickUp) {
    auto& coin = InWorldPickUp::Create(InWorldPickUp::kCoin, *GetNode().Parent());
    coin.KeepInTheAir();
    coinPickUp = &coin.GetNode();
  }
  coinPickUp->SetActive(true);
  coinPickUp->SetWorldPosition(bubblePt->GetNode().WorldPosition());
  tween::Kill(*coinPickUp);
  tween::Jump(*coinPickUp, target.WorldPosition(), kThrowHeight, 1, kThrowSeconds)
      .OnComplete([coin = coinPickUp] { coin->SetActive(false); });
}

}  // namespace orv
