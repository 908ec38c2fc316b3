/*
 * Chooses who walks in the park, sends them along routes and takes them back into a pool. Each
 * getter takes a visitor from the pool, gives it a look and counts it; when its route ends,
 * ReturnToPool lowers the same count. CheckFamous and CheckClass read these records to decide who
 * may come next, so both sides must agree on where a visitor is counted. Init starts two endless
 * routines, one for bubbles and one for looking around.
 */
#include "world/visitors/oh_man_manager.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "state/game_data.h"
#include "state/rules/pickers.h"
#include "world/scene/effects.h"
#include "world/scene/pool.h"
#include "world/visitors/oh_man_base.h"

namespace orv {

namespace {

constexpr int kMostOfOneClass = 5;
constexpr float kLookAroundSeconds = 15;

bool CoinToss() {
  return Random().Value() < 0.5f;
}

}  // namespace

void OhManManager::Init() {
  StartRoutine(BubbleCo());
  StartRoutine(LookAroundCo());
}

OhManBase& OhManManager::PickOhManFromPool() {
  // The visitor joins the walking list at once, since ReturnToPool ignores anyone who is not on
  // it.
  return *walkingOhMan.emplace_back(&TakeFromPool(ohManBasePool, ohManPrefab, GetNode()));
}

OhManBase& OhManManager::GetAOhMan() {
  // Famous visitors come before staff, and staff before ordinary folk. An id of 0 means that no
  // famous one is free.
  if (const int famous = CheckFamous()) return GetFamousOhMan(famous);
  const OHManClass staff = CheckClass();
  return staff == OHManClass::Null ? GetAOhMan_Normal(false) : GetStaffOhMan(staff);
}

OhManBase& OhManManager::GetAOhMan_Normal(bool isSpecial) {
  OhManBase& ohMan = PickOhManFromPool();
  ohMan.animCtrl->SetClass(FunctionScript::GetFolkOhMan(isSpecial));
  ++walkingNormals;
  return ohMan;
}

OhManBase& OhManManager::GetFamousOhMan(int ohmanID) {
  OhManBase& ohMan = PickOhManFromPool();
  ohMan.animCtrl->SetFamous(ohmanID);
  walkingFamous.push_back(ohmanID);
  return ohMan;
}

OhManBase& OhManManager::GetStaffOhMan(OHManClass ohManClass) {
  OhManBase& ohMan = PickOhManFromPool();
  ohMan.animCtrl->SetClass(ohManClass);
  // A normal class goes into walkingNormals even when it is asked for as staff. ReturnToPool makes
  // the same choice.
  ++(ohMan.animCtrl->IsNormal() ? walkingNormals : walkingClasses[ohManClass]);
  return ohMan;
}

int OhManManager::CheckFamous() const {
  std::vector<int> atHome;
  for (const int id : Game().baseInfo.lootedFamousOhMan) {
    // Those already walking are left out, and AddOnce keeps an id that is listed twice from
    // entering the draw twice.
    if (!Contains(walkingFamous, id)) AddOnce(atHome, id);
  }
  return atHome.empty() ? 0 : AllExtension::GetRandom(atHome);
}

OHManClass OhManManager::CheckClass() const {
  for (const auto& [staff, hired] : Game().baseInfo.lootedOHMan) {
    // The first class with a free place is taken. With 8 hired and 4 walking a fifth may come, but
    // no sixth; with 2 hired the limit is 2.
    if (ValueOrZero(walkingClasses, staff) < std::min(hired, kMostOfOneClass)) return staff;
  }
  return OHManClass::Null;
}

void OhManManager::SpawnRandomOhMan(const std::vector<SingleRoute>& singleRoutes, bool isOffboard,
                                    bool isReversable) {
  OhManBase& ohMan = isOffboard ? GetAOhMan_Normal(true) : GetAOhMan();
  if (isOffboard && CoinToss()) ohMan.SetClickingStat(OhManClickingStat::Bubble);

  const bool isNormal = ohMan.animCtrl->IsNormal();
  // Normal visitors who do not come from offboard use one of two fixed routes, with even chances.
  // The others may get any route in the list.
  const SingleRoute& route =
      isNormal && !isOffboard
          ? singleRoutes.at(CoinToss() ? RouteManager::kSecondFolkRoute : RouteManager::kFirstFolkRoute)
          : AllExtension::GetRandom(singleRoutes);
  std::vector<Vec2> pts = route.GetPositions();
  // Reversing changes only this visitor's list of points. Normal visitors are never reversed.
  if (isReversable && !isNormal && CoinToss()) std::ranges::reverse(pts);
  Send(ohMan, pts);
}

OhManBase& OhManManager::SpawnRecruitOhMan(const SingleRoute& singleRoute, bool isFamous, int ohManType) {
  OhManBase& ohMan = isFamous ? GetFamousOhMan(ohManType) : GetStaffOhMan(static_cast<OHManClass>(ohManType));
  Send(ohMan, singleRoute.GetPositions());
  // The smoke comes after Send, because WalkAlong has by then put the visitor at the start of its
  // route.
  ShowVfx(VFXName::BuildingSmoke, ohMan.Position());
  return ohMan;
}

void OhManManager::SpawnFamousOhMan(int ohmanID, const SingleRoute& singleRoute) {
  Send(GetFamousOhMan(ohmanID), singleRoute.GetPositions());
}

void OhManManager::Send(OhManBase& ohMan, const std::vector<Vec2>& pts) {
  ohMan.WalkAlong(pts, [this, &ohMan] { ReturnToPool(ohMan); });
}

void OhManManager::ReturnToPool(OhManBase& ohMan) {
  // A visitor no longer on the list is back already. Stopping here keeps its count from falling
  // twice and the pool from holding it twice.
  if (std::erase(walkingOhMan, &ohMan) == 0) return;
  const OhManSkeleton& who = *ohMan.animCtrl;
  if (who.famous != 0) {
    walkingFamous.erase(std::ranges::find(walkingFamous, who.famous));
  } else {
    --(who.IsNormal() ? walkingNormals : walkingClasses[who.m_Class]);
  }
  ohManBasePool.push_back(&ohMan);
  ohMan.SetActive(false);
}

Routine OhManManager::BubbleCo() {
  const auto bubbleTime = static_cast<float>(DBase::SValue().bubbleTime);
  for (;;) {
    co_await Seconds(bubbleTime);
    // At the limit the routine skips this round and tries again after the next wait.
    if (bubbleOhManNumber >= DBase::SValue().bubbleLimit) continue;
    std::vector<OhManBase*> silent = walkingOhMan;
    std::erase_if(silent,
                  [](const OhManBase* ohMan) { return ohMan->mClickingStat != OhManClickingStat::Null; });
    if (silent.empty()) continue;
    OhManBase& picked = *AllExtension::GetRandom(silent);
    // The draw includes visitors who have not paid at the gate; when one of them is picked, the
    // round ends without a bubble.
    if (picked.isEnterthePark) picked.SetClickingStat(OhManClickingStat::Bubble);
  }
}

Routine OhManManager::LookAroundCo() {
  for (;;) {
    co_await Seconds(kLookAroundSeconds);
    if (walkingOhMan.empty()) continue;
    OhManBase& picked = *AllExtension::GetRandom(walkingOhMan);
    // Looking around pauses the route and then sends the visitor on, so one that is held or at a
    // ride is passed over.
    if (picked.IsOnItsWay()) picked.SwitchStat(OhManAnimationStat::Kan);
  }
}

}  // namespace orv
