#pragma once

#include "ui/collection/diy/single_assemble_mh_show_case.h"
#include "ui/collection/diy/ui_diy_sub_pack.h"
#include "ui/framework/widgets/pooled_list.h"

namespace orv {

// The showcase: a cabinet with every toy that the player has built and still holds.
class UIDIY_ShowCasePack : public UIDIY_SubPack {
 public:
  Text* countNumTxt = nullptr;
  Node* contentParent = nullptr;
  PooledList<SingleAssembleMH_ShowCase> mhList;

  void Build();
  void Init() { CloseWindow(); }
  void ShowPanel() override;

 private:
  void AddShelves(int toys);

  ScrollView* list_ = nullptr;
  Node* shelves_ = nullptr;
  Node* emptyHint_ = nullptr;
};

}  // namespace orv
