#pragma once

#include "ui/framework/pop_out_window.h"
#include "ui/framework/widgets/item_slot.h"
#include "ui/framework/widgets/pooled_list.h"

namespace orv {

// A titled list of pictures with their amounts: what came out of a capsule.
class UIGachaContent_PopOut : public PopOut<ShowGachaPopOutArgs> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const ShowGachaPopOutArgs& args) override;
  void CloseWindow() override;

 private:
  PooledList<SingleItemSlot_Common> slots;
  Text* titleTxt = nullptr;
  Action finalAct;
};

}  // namespace orv
