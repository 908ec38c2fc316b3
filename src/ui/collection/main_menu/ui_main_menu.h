#pragma once

#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"
#include "ui/framework/window_base.h"

namespace orv {

// What every page of the menu does. A page that fills itself on opening calls this first.
class UIMainMenu_SubWindow : public Component {
 public:
  int index = 0;  // of its tab

  virtual void OpenWindow() { GetNode().SetActive(true); }
  virtual void CloseWindow() { GetNode().SetActive(false); }
  virtual void Init() {}
};

// The older menu that has everything behind one row of tabs: rooms, visitors, facilities, toys and badges.
// para1 names the tab, counting from 1; para2 a series for the rooms page.
class UIMainMenu : public WindowBase {
 public:
  int subTabPara = 0;

  void Build(Node& root) override;
  void Init() override;
  int openS() const override;
  void SetPara(const OpenWindowArgs& data) override;
  void OpenWindow() override;
  void CloseWindow() override;

 private:
  void ClickOnTab(int index);

  TabsPack_TuneFrame* tabPack = nullptr;
  std::vector<UIMainMenu_SubWindow*> subWindows;  // in the order of the tabs
  OrderedMap<int, UIMainMenu_SubWindow*> subWindows_Dic;
  UIMainMenu_SubWindow* currentWindow = nullptr;
  int navigatePara = -1;
};

}  // namespace orv
