#pragma once

#include "ui/collection/diy/single_assemble_mh_show_case.h"
#include "ui/framework/pop_out_window.h"
#include "ui/framework/widgets/item_slot.h"
#include "ui/framework/widgets/pooled_list.h"

namespace orv {

// Lets the player choose one toy, drawn or assembled, for whoever asked. It changes nothing itself.
class UIToyChosen_PopOut : public PopOut<OpenToyChooseArgs> {
 public:
  void Build(Node& root) override;
  void Init() override;
  void OpenWindow(const OpenToyChooseArgs& args) override;

 private:
  void ClickOnTab(int index);
  void ShowNormalToys();
  void ShowAssembledToys();
  void Choose(int index, bool isNormalMH);

  TabsPack_TuneFrame* tabPack = nullptr;
  ScrollView* normalVP = nullptr;
  ScrollView* diyVP = nullptr;
  PooledList<SingleItemSlot_Common> toySlots;
  PooledList<SingleAssembleMH_ShowCase> assembleMhSlots;
  OpenToyChooseArgs data;
  Text* hint_ = nullptr;
  Node* noDiyToys_ = nullptr;
};

}  // namespace orv
