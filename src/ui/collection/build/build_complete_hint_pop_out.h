#pragma once

#include <array>

#include "ui/framework/pop_out_window.h"

namespace orv {

// The banner that cheers a finished building or level. It takes no taps, and closes by itself.
class BuildCompleteHint_PopOut : public PopOut<int> {
 public:
  static constexpr int kBuilt = 0;
  static constexpr int kUpgraded = 1;

  void Build(Node& root) override;
  void OpenWindow(const int& kind) override;

 private:
  Image* hintTxtImg = nullptr;
  std::array<const Sprite*, 2> hintTxtSprites{};
  Animator* animator_ = nullptr;
};

}  // namespace orv
