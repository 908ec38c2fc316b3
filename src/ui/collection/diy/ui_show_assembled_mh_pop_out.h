#pragma once

#include "ui/framework/pop_out_window.h"

namespace orv {

// One of the player's own toys, large on a podium; with a title and confetti when it has just been built.
class UIShowAssembledMH_PopOut : public PopOut<ShowAssembledMHArgs> {
 public:
  Image* titleImg = nullptr;
  Text* nameTxt = nullptr;
  Node* centerPack = nullptr;

  void Build(Node& root) override;
  void OpenWindow(const ShowAssembledMHArgs& args) override;

 private:
  DiyFigure* figure_ = nullptr;
  Node* confetti_ = nullptr;
};

}  // namespace orv
