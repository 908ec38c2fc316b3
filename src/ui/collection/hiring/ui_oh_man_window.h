#pragma once

#include "ui/collection/hiring/single_item_oh_man.h"
#include "ui/framework/widgets/pooled_list.h"
#include "ui/framework/window_base.h"

namespace orv {

// The notice board of the visitors' house, with one application for each class of staff.
class UIOhManWindow : public WindowBase {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow() override;

 private:
  void WelcomeNewcomer();

  PooledList<SingleItem_OhMan> ohManList;
  ScrollView* scrollRect = nullptr;
};

}  // namespace orv
