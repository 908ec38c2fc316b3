#pragma once

#include "ui/collection/unboxing/open_box_pop_out.h"

namespace orv {

// The opening of one box. A toy that is new and has a house offers the way straight to its room.
class UIOpenBox_PopOut : public OpenBoxPopOut {
 public:
  void OpenWindow(const OpenboxArgs& args) override;
  void CloseWindow() override;
  void EnterRoom();

 private:
  std::span<SingleMHBox_OpenBox> Boxes() override { return {&singleMHBox, 1}; }
  void BuildStage(Node& stage) override;
  void BuildControls(Node& root) override;
  void OnBurst() override;

  Node* EnterRoomBtn = nullptr;
  SingleMHBox_OpenBox singleMHBox;
  bool ShowDimondFlying = true;  // whether the next close flies a heart
  Image* seriesTitle_ = nullptr;
};

}  // namespace orv
