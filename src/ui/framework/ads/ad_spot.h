#pragma once

#include "engine/scene/component.h"

namespace orv {

class ProgressBar;

// What the player sees while the game's own advertisement plays: a series' toys parade out of their box,
// over everything else. Add it to a node at the top of the scene.
class AdSpot : public Component {
 public:
  void OnAttach() override;
  void Update() override;

 private:
  void Show(int series);
  void BuildControls(Node& spot);

  Ref<Node> spot_;
  ProgressBar* bar_ = nullptr;
};

}  // namespace orv
