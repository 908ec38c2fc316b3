#pragma once

#include "engine/base/math.h"

namespace orv {

class Node;

// What the rest of the game asks of the park's camera. Go through GameManager's Cam operations, which also
// keep the game state flag.
class CameraPort {
 public:
  virtual ~CameraPort() = default;

  virtual void FocusOn(Vec2 /*worldPos*/, bool /*isLimited*/) {}
  // Follows the target, ignoring input, until it is unlocked.
  virtual void LockOn(Node& /*target*/) {}
  virtual void UnlockCam() {}
};

}  // namespace orv
