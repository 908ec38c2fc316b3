#pragma once

#include "ui/framework/hud/hud_panel.h"

namespace orv {

class DynamicIcons;
class SpeedUpButton;

// The shop counter at the foot of the screen: blind boxes, the train, the tasks, the speed-up, and above them
// the buttons that come and go.
class UIBottomPanel : public HudPanel {
 public:
  void Build(Node& root) override;
  void Init() override;

  void OnClickVendorMachine() { Open(WindowType::VendorMachine); }
  void OnClickTrainVisitBtn() { Open(WindowType::UITrainVist); }
  void OnClickTaskBtn() { Open(WindowType::UITask); }
  void UpdateTask(bool isFinish);

 private:
  void BuildBoxButton(Node& root, float floor);
  void BuildTrainButton(Node& root, float floor);
  void BuildTaskButton(Node& root, float floor);
  void SetTrainTimer(bool shown);
  void ShowTrainTimer();

  DynamicIcons* dynamicIcons_ = nullptr;
  SpeedUpButton* speedUp_ = nullptr;
  Text* trainTicketTimerTxt = nullptr;
  Image* taskBtnClaimation = nullptr;
  Image* taskBtnCheck = nullptr;
  Image* taskRayLight = nullptr;
};

}  // namespace orv
