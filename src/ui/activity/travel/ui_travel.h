#pragma once

#include "ui/framework/window_base.h"

namespace orv {

class UITravel_DesPack;
class UITravel_SubPack;

// The travel window: postcards of three destinations against the open sky.
class UITravel : public WindowBase {
 public:
  UITravel_SubPack* currentPack = nullptr;
  int navigatePara = 0;

  void Build(Node& root) override;
  void Init() override;
  int openS() const override;
  void SetPara(const OpenWindowArgs& data) override { navigatePara = data.para1; }
  void OpenWindow() override;
  void CloseWindow() override;

 private:
  UITravel_DesPack* desPack = nullptr;
};

}  // namespace orv
