#pragma once

#include <array>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// A taste of a series: its first toys in a row, and last its hidden one, a shadow until the player owns it.
// Their feet are on the node's position.
class ToyLineUp : public Component {
 public:
  void OnAttach() override;
  // They pop up one after another.
  void Show(int series);

 private:
  std::array<Image*, 5> toys_{};
  Node* secret_ = nullptr;
};

}  // namespace orv
