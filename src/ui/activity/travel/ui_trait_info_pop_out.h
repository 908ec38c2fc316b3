#pragma once

#include "ui/framework/pop_out_window.h"

namespace orv {

// A card for a traveller's trait. No traveller has one, so nothing opens it or changes its texts.
class UITraitInfo_PopOut : public PopOut<> {
 public:
  Text* traitTitleTxt = nullptr;
  Text* traitDesTxt = nullptr;
  Text* traiDesTxt_Max = nullptr;

  void Build(Node& root) override;
  void OpenWindow() override;
};

}  // namespace orv
