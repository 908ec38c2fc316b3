#pragma once

#include "engine/scene/node.h"

namespace orv {

// One of the three panels of the DIY window.
class UIDIY_SubPack : public Component {
 public:
  virtual void CloseWindow() { GetNode().SetActive(false); }
  virtual void ShowPanel() { GetNode().SetActive(true); }
};

}  // namespace orv
