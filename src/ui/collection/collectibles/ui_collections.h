#pragma once

#include "ui/collection/collectibles/single_item_slot_collection.h"
#include "ui/framework/widgets/pooled_list.h"
#include "ui/framework/window_base.h"

namespace orv {

// An open treasure chest, whose lid holds the collectibles in the order in which they were found.
class UICollections : public WindowBase {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow() override;

 private:
  void ClickOnSlot(const SingleItemSlot_Collection& slot, int index);

  PooledList<SingleItemSlot_Collection> slots;
  Text* plaqueTxt_ = nullptr;
};

}  // namespace orv
