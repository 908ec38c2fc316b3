#pragma once

#include "ui/framework/parts_fwd.h"
#include "ui/framework/widgets/pooled_list.h"

namespace orv {

// One series in the list: its box, and what unlocks it.
class MhSeries_UnlockList : public Component {
 public:
  void OnAttach() override;
  void Show(int typeID);

 private:
  Image* boxImg = nullptr;
  Group* heartCG = nullptr;
  Text* heartNumTxt = nullptr;
  Node* lockMark = nullptr;
  Node* iconSpot = nullptr;
  Text* name_ = nullptr;
};

// The panel over the machine that lists every series.
class UIVendorMachine_UnlockListPack : public Component {
 public:
  void OnAttach() override;
  void OpenWindow();
  void CloseWindow();

 private:
  PooledList<MhSeries_UnlockList> items;
  ScrollView* scrollRect = nullptr;
  Node* frame_ = nullptr;
};

}  // namespace orv
