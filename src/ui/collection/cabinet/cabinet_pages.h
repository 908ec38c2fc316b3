// The two pages of the toy cabinet.
#pragma once

#include "engine/base/ordered_map.h"
#include "ui/framework/widgets/item_slot.h"
#include "ui/framework/widgets/pooled_list.h"

namespace orv {

class SepLineAndTitle_ExpandingList;

class UIToyWindow_SubWindow : public Component {
 public:
  virtual void OpenWindow() { GetNode().SetActive(true); }
  virtual void CloseWindow() { GetNode().SetActive(false); }
};

// A section for each series: the toys the player has, and then an empty frame for each still to be found.
class UIToyWindow_ToyWindow : public UIToyWindow_SubWindow {
 public:
  void OnAttach() override;
  void OpenWindow() override;

 private:
  struct ToyStruct {
    SepLineAndTitle_ExpandingList* head = nullptr;
    PooledList<SingleItemSlot_Toy> slots;
  };

  ToyStruct& GetSection(int series);
  void Refresh(int series);
  void ApplyFold(int series);

  OrderedMap<int, ToyStruct> toyDic;  // by series
  Node* parentTrans = nullptr;
};

// The badges, in the order in which they were won.
class UIToyWindow_BadgeWindow : public UIToyWindow_SubWindow {
 public:
  void OnAttach() override;
  void OpenWindow() override;

 private:
  PooledList<SingleItemSlot_Common> slots;
  ScrollView* scrollRect = nullptr;
  Text* captionTxt_ = nullptr;
};

}  // namespace orv
