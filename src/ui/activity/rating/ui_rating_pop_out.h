#pragma once

#include <array>

#include "ui/framework/pop_out_window.h"

namespace orv {

class UIRating_PopOut_RatePack;

// The judges' score sheet, filled in line by line. Its argument runs when it closes.
class UIRating_PopOut : public PopOut<Action> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const Action& args) override;
  void CloseWindow() override;
  void LateUpdate() override;

 private:
  Routine Animate();
  void Reset();

  std::array<UIRating_PopOut_RatePack*, 4> packs{};  // rooms, toys, badges, other
  Text* totalTxt_ = nullptr;
  Action closeAct;
};

}  // namespace orv
