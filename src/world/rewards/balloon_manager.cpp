/*
 * Takes a balloon from the pool of its kind, sends it off, and puts it back when the flight ends
 * by arrival or burst.
 */
#include "world/rewards/balloon_manager.h"

#include "world/scene/pool.h"

namespace orv {

Balloon& BalloonManager::GetAballoon(Kind& kind) {
  return *kind.flying.emplace_back(&TakeFromPool(kind.idle, kind.prefab, GetNode()));
}

void BalloonManager::Spawnballoon(const SingleRoute& singleRoute, bool isNormal) {
  Kind& kind = isNormal ? normal : special;
  Balloon& balloon = GetAballoon(kind);
  // The callback holds a reference to a member of this manager, so the manager must outlive the
  // flight.
  balloon.FlyAlong(singleRoute.GetPositions(), [&kind, &balloon] {
    std::erase(kind.flying, &balloon);
    kind.idle.push_back(&balloon);
    balloon.GetNode().SetActive(false);
  });
}

}  // namespace orv
