#pragma once

#include "engine/engine.h"
#include "state/ports/port.h"

namespace orv {

// How the settings reach the developer panel, which lies in a layer above them.
class CheatPanelPort {
 public:
  virtual ~CheatPanelPort() = default;

  virtual void ShowPanel() {}
};

inline Port<CheatPanelPort>& CheatPanel() {
  return Service<Port<CheatPanelPort>>();
}

}  // namespace orv
