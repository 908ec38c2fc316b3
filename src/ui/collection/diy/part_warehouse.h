#pragma once

#include <map>

#include "ui/framework/widgets/expanding_list.h"
#include "ui/framework/widgets/item_slot.h"
#include "ui/framework/widgets/pooled_list.h"

namespace orv {

// The factory's warehouse: the parts held, in a section for each kind that folds to one row.
class PartWarehouse : public Component {
 public:
  struct PartStruct {
    int partType = 0;
    SepLineAndTitle_ExpandingList* head = nullptr;
    Node* slotParent = nullptr;
    PooledList<SingleItemSlot_Common> slots;
  };

  std::map<int, PartStruct> partDic;
  PooledList<SepLineAndTitle_ExpandingList> sepLinePool;
  Node* parentTrans = nullptr;

  void OnAttach() override;
  void Open();
  void Close();

 private:
  PartStruct& Section(int kind);
  void ShowSlots(PartStruct& section);

  Node* frame_ = nullptr;
  Node* emptyHint_ = nullptr;
  ScrollView* list_ = nullptr;
};

}  // namespace orv
