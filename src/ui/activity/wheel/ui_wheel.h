#pragma once

#include <vector>

#include "ui/activity/wheel/wheel_spin.h"
#include "ui/framework/window_base.h"

namespace orv {

struct WheelInfo;

// The lucky wheel. A key buys a spin; the prize is decided first, and the disc is brought to rest on it.
class UIWheel : public WindowBase {
 public:
  int pickedRollID = 0;  // above 0, forces that prize

  void Build(Node& root) override;
  void Init() override;
  int openS() const override;
  void OpenWindow() override;
  void Update() override;

  void OnClickTurnWheelBtn();
  void StartTurnWheel();

 private:
  void BuildDisc(Node& machine);
  void BuildLight(Node& machine);
  void ShowKeys();
  void ShowPrizes();
  void ShowAngle();
  void FinishRoll();

  WheelSpin spin_;
  const WheelInfo* rollInfo = nullptr;
  Node* RollPanel = nullptr;
  Text* wheelTicketTxt = nullptr;
  Node* drawBtnTrans = nullptr;
  Node* lightTrans = nullptr;
  Node* pointer_ = nullptr;
  std::vector<Text*> prizeTexts_;  // in the table's order
};

}  // namespace orv
