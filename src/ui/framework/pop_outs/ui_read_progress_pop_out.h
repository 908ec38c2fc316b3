#pragma once

#include "ui/framework/pop_out_window.h"

namespace orv {

// A bar that fills for a set time, and then closes by itself.
class UIReadProgress_PopOut : public PopOut<ReadProgressPopOutArgs> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const ReadProgressPopOutArgs& args) override;

 private:
  Text* title = nullptr;
  Image* fillImg = nullptr;
};

}  // namespace orv
