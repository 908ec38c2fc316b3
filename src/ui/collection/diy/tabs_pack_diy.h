#pragma once

#include "engine/base/color.h"
#include "ui/framework/widgets/tab_window.h"

namespace orv {

// The DIY window's strip of tabs, which marks the chosen one by tint.
class TabsPack_DIY : public TabWindow {
 public:
  std::function<void(int)> onClickTab;
  Color txtNormalCol, txtChosenCol, frameNormalCol, frameChosenCol;

  void OnAttach() override;
  void InitTabs() override;
  void OnChooseTab(SingleTabTemplate& tab, bool isNeedSound) override;

 private:
  void Tint(SingleTabTemplate& tab, bool isChosen) const;
};

}  // namespace orv
