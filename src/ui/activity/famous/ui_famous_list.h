#pragma once

#include "ui/activity/famous/single_famous_oh_man.h"
#include "ui/framework/widgets/pooled_list.h"
#include "ui/framework/window_base.h"

namespace orv {

// The hall of fame: a portrait of every famous visitor, and one frame left for whoever may come.
class UIFamousList : public WindowBase {
 public:
  void Build(Node& root) override;
  void OpenWindow() override;

 private:
  PooledList<SingleFamousOhMan> ohManList;
  ScrollView* scrollRect = nullptr;
};

}  // namespace orv
