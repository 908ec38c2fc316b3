#pragma once

#include "ui/framework/pop_out_window.h"

namespace orv {

// A message with two buttons, which do not close it. No event opens it.
class UIBtnWindow_PopOut : public PopOut<ButtonPack_PopOutWindowArgs> {
 public:
  void Build(Node& root) override;
  // A button that is given no label keeps the label and action that it had.
  void OpenWindow(const ButtonPack_PopOutWindowArgs& args) override;

  void OnClickBtn1();
  void OnClickBtn2();

 private:
  Text* mainContent = nullptr;
  Text* btnContent1 = nullptr;
  Text* btnContent2 = nullptr;
  Action btnAct1;
  Action btnAct2;
};

}  // namespace orv
