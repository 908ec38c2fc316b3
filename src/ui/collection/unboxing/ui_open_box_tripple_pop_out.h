#pragma once

#include <array>

#include "ui/collection/unboxing/open_box_pop_out.h"

namespace orv {

// The opening of three boxes. They wait side by side, and spread into a triangle to have room for their toys.
class UIOpenBox_Tripple_PopOut : public OpenBoxPopOut {
 public:
  void OpenWindow(const OpenboxArgs& args) override;
  void CloseWindow() override;

 private:
  static constexpr size_t kBoxes = 3;
  static constexpr std::array<Vec2, kBoxes> boxInitialPos{{{-345, 40}, {0, 40}, {345, 40}}};
  static constexpr std::array<Vec2, kBoxes> boxFinalPos{{{-268, -370}, {0, 420}, {262, -370}}};

  std::span<SingleMHBox_OpenBox> Boxes() override { return singleMHBoxs; }
  void BuildStage(Node& stage) override;
  void OnSwiped() override;

  std::array<SingleMHBox_OpenBox, kBoxes> singleMHBoxs;
  std::array<Node*, kBoxes> boxParents{};
  Image* rayLight = nullptr;
  std::array<Node*, kBoxes> lightParents_{};
};

}  // namespace orv
