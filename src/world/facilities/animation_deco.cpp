/*
 * Runs a ride's queue from joining to payment. A visitor walks to a place in the queue, and each
 * arrival calls CheckPlay, which sends an idle head to the boarding point if the ride is free.
 * Mounting takes the head out and moves the others up; the end of its animation pays the coins and
 * calls CheckPlay again.
 */
#include "world/facilities/animation_deco.h"

#include "core/const/tuning.h"
#include "state/game_data.h"
#include "state/rules/production.h"
#include "world/light_ctrl.h"
#include "world/scene/effects.h"
#include "world/scene/pieces.h"
#include "world/visitors/oh_man_base.h"
#include "world/visitors/visitor_detector.h"
#include "world/world_manager.h"

namespace orv {

void AnimationDeco::Build(const LayoutEntry& layout) {
  DecoBase::Build(layout);
  offBorardTrans = Position() + layout["offBorardTrans"].Point();
  animTransPos = Position() + layout["animTransPos"].Point();
  coinPT = Position() + layout["coinPT"].Point();
  for (const LayoutEntry& spot : layout["queueTrans"].Items(Const::maxQueueCount)) {
    queueTrans.push_back(Position() + spot.Point());
  }
  GetNode()
      .AddChild("PlayGroundDetector")
      .Add<VisitorDetector>(layout["trigger"].Shape(), [this](OhManBase& ohman) {
        // Night only stops new visitors from being asked; those already queued still get their
        // turn.
        if (!Park().light->isNight) ohman.ConsiderPlaying(*this);
      });
}

bool AnimationDeco::HasVacancy() const {
  return std::ssize(inQOhMan) < Const::maxQueueCount;
}

void AnimationDeco::JumpInQueue(OhManBase& ohman) {
  // Callers must ask HasVacancy first, as this does not check, and each place needs its own entry
  // in queueTrans.
  inQOhMan.push_back(&ohman);
  ohman.isInQ = true;
  WalkToSpot(inQOhMan.size() - 1);
}

void AnimationDeco::WalkToSpot(size_t place) {
  OhManBase& ohman = *inQOhMan[place];
  ohman.WalkTo(queueTrans[place], [this, &ohman] {
    ohman.SwitchStat(OhManAnimationStat::Idle);
    CheckPlay();
  });
}

void AnimationDeco::CheckPlay() {
  if (isOhManPlaying || inQOhMan.empty()) return;
  OhManBase& head = *inQOhMan.front();
  // Whoever arrives triggers this check, but only the head may go, and not while it is still
  // walking up.
  if (head.currentAnimState != OhManAnimationStat::Idle) return;
  // The ride is taken from here, before the walk to it, so arrivals during that walk cannot start
  // a second turn.
  isOhManPlaying = head.isPlaying = true;
  head.SetClickingStat(OhManClickingStat::Null);
  head.WalkTo(offBorardTrans, [this, &head] { OhManPlay(head); });
}

void AnimationDeco::OhManPlay(OhManBase& ohman) {
  OhManLeaveQ(ohman);
  ohman.Mount(animTransPos, FunctionScript::GetSoringOrder(GetNode()) + riderOffset_);
  ohman.SwitchStat(playStat_);
  ShowInUse(true);
  ohman.animFinishAct = [this, &ohman] { FinishPlay(ohman); };
}

void AnimationDeco::OhManLeaveQ(OhManBase& ohman) {
  std::erase(inQOhMan, &ohman);
  // Everyone moves up one place: the visitor at index 1 now walks to place 0.
  for (size_t place = 0; place < inQOhMan.size(); ++place) WalkToSpot(place);
}

void AnimationDeco::FinishPlay(OhManBase& ohman) {
  ohman.FinishPlay(offBorardTrans);
  isOhManPlaying = false;
  ShowInUse(false);
  LootCoin();
  // The next head may have arrived during the play, and no further arrival would wake the queue.
  // The ride must be marked free before this call.
  CheckPlay();
}

void AnimationDeco::LootCoin() {
  ShowVfx(VFXName::CoinVFx, coinPT);
  // Read once, so the sum paid and the number shown agree.
  const int coins = FunctionScript::GetPlayNum();
  Game().ChangeMoney(coins, "游玩设施", /*isMute=*/true);
  ShowNumber(coinPT, coins);
}

}  // namespace orv
