#pragma once

#include "ui/framework/parts_fwd.h"
#include "ui/framework/ui_anim_base.h"

namespace orv {

// The reward pop-out's entrance: the title springs, the row unrolls in a burst, and only then can it be
// closed.
class UIAnim_Reward2PopOut : public UIAnimBase {
 public:
  Button* CloseBtn = nullptr;
  Text* hintTxt = nullptr;
  Node* title = nullptr;
  Group* itemsCg = nullptr;
  Node* itemsParent = nullptr;

  void StartAnim() override;

 private:
  Routine UnrollCo();
};

}  // namespace orv
