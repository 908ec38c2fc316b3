#pragma once

#include "ui/framework/pop_out_window.h"

namespace orv {

// A window's help text.
class UIHelp_PopOut : public PopOut<HelpInfo> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const HelpInfo& help) override;

 private:
  Text* mainContent = nullptr;
  Text* title = nullptr;
};

}  // namespace orv
