#pragma once

#include "ui/framework/parts_fwd.h"
#include "ui/framework/pop_out_window.h"

namespace orv {

// Offers to refill the speed-up button's energy for a video.
class UIRefillSpdUpBtn_PopOut : public PopOut<> {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow() override;

  void WatchADRefill();
  void Refill();

 private:
  ProgressBar* bar_ = nullptr;
};

}  // namespace orv
