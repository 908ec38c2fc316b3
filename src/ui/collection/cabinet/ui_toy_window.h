#pragma once

#include <vector>

#include "ui/framework/window_base.h"

namespace orv {

class UIToyWindow_SubWindow;

// The cabinet behind the park's toy drawer, where the player looks over toys and badges. It opens on the
// page last seen, unless para1 names one, counting from 1.
class UIToyWindow : public WindowBase {
 public:
  void Build(Node& root) override;
  void Init() override;
  int openS() const override;
  void SetPara(const OpenWindowArgs& args) override;
  void OpenWindow() override;
  void CloseWindow() override;

 private:
  void ClickOnTab(int index);
  void ClosePage();

  TabsPack_TuneFrame* tabPack = nullptr;
  std::vector<UIToyWindow_SubWindow*> subWindows;  // in the order of the tabs
  UIToyWindow_SubWindow* currentWindow = nullptr;
  int navigatePara = -1;
};

}  // namespace orv
