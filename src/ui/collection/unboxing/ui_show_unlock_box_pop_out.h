#pragma once

#include "ui/framework/pop_out_window.h"

namespace orv {

class ToyLineUp;

// Announces a series that the player's hearts have just unlocked. Its event carries the series.
class UIShowUnlockBox_PopOut : public PopOut<int> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const int& series) override;

 private:
  Routine Reveal();

  Image* titleImg = nullptr;
  Image* mhBoxImg = nullptr;
  Text* hintTxt = nullptr;
  Image* seriesTitle_ = nullptr;
  ToyLineUp* toys_ = nullptr;
};

}  // namespace orv
