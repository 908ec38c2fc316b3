#pragma once

#include <vector>

#include "core/resources/resource_manager.h"
#include "world/rewards/balloon.h"
#include "world/routes.h"

namespace orv {

// Sends balloons across the sky, and keeps those of each kind for their next flight.
class BalloonManager : public Component {
 public:
  struct Kind {
    Prefab prefab;
    std::vector<Balloon*> idle, flying;
  };

  Kind normal, special;

  void Spawnballoon(const SingleRoute& singleRoute, bool isNormal);

 private:
  Balloon& GetAballoon(Kind& kind);
};

}  // namespace orv
