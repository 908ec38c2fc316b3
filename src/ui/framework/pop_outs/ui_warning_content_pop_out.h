#pragma once

#include "ui/framework/pop_out_window.h"

namespace orv {

// The general message: how a feature refuses, and how an event tells its outcome.
class UIWarningContent_PopOut : public PopOut<WarningArgs> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const WarningArgs& args) override;
  void CloseWindow() override;

 private:
  Text* mainContent = nullptr;
  Action finalAct;
};

}  // namespace orv
