// The menu's pages for visitors, facilities, toys and badges.
#pragma once

#include "engine/base/ordered_map.h"
#include "ui/activity/famous/single_famous_oh_man.h"
#include "ui/collection/build/single_item_slot_deco.h"
#include "ui/collection/cabinet/cabinet_pages.h"
#include "ui/collection/hiring/single_item_oh_man.h"
#include "ui/collection/main_menu/ui_main_menu.h"
#include "ui/framework/widgets/pooled_list.h"

namespace orv {

class SepLineAndTitle_ExpandingList;

class UIMainMenu_OhManPack_Normal : public Component {
 public:
  void OnAttach() override;
  void ShowPanel();

 private:
  PooledList<SingleItem_OhMan> ohManList;
  ScrollView* scrollRect = nullptr;
};

class UIMainMenu_OhManPack_Famous : public Component {
 public:
  void OnAttach() override;
  void ShowPanel();

 private:
  PooledList<SingleFamousOhMan> ohManList;
  ScrollView* scrollRect = nullptr;
};

// Staff to hire on one tab, the famous visitors met on the other.
class UIMainMenu_OhManWindow : public UIMainMenu_SubWindow {
 public:
  void OnAttach() override;
  void Init() override;
  void OpenWindow() override;

 private:
  static constexpr int kNothingChosen = -5;

  void OnClickTab(int tabIndex);

  UIMainMenu_OhManPack_Normal* normalPack = nullptr;
  UIMainMenu_OhManPack_Famous* famousPack = nullptr;
  int chosenTab = kNothingChosen;
  Text* titleTxt = nullptr;
  TabsPack_TuneFrame* tabPack = nullptr;
};

// A section for each facility, with a frame for each of its levels. The frames stay empty.
class UIMainMenu_DecoPack : public UIMainMenu_SubWindow {
 public:
  void OnAttach() override;
  void OpenWindow() override;
  // Shows a level being built in the park, and changes nothing.
  void ClickDecoBuy(int decoType, int decoID);

 private:
  struct DecoStruct {
    int decoType = 0;
    SepLineAndTitle_ExpandingList* head = nullptr;
    Node* slotParent = nullptr;
    PooledList<SingleItemSlot_Deco> slots;
  };

  DecoStruct& GetDecoStruct(int type, int i);
  void InitPanel(const DecoStruct& section);

  Node* parentTrans = nullptr;
  OrderedMap<int, DecoStruct> decoDic;
};

// The cabinet's own pages, inside the menu.
template <class Page>
class UIMainMenu_CabinetPage : public UIMainMenu_SubWindow {
 public:
  void OnAttach() override { page_ = &GetNode().template Add<Page>(); }
  void OpenWindow() override {
    UIMainMenu_SubWindow::OpenWindow();
    page_->OpenWindow();
  }

 private:
  Page* page_ = nullptr;
};

using UIMainMenu_ToyWindow = UIMainMenu_CabinetPage<UIToyWindow_ToyWindow>;
using UIMainMenu_BadgeWindow = UIMainMenu_CabinetPage<UIToyWindow_BadgeWindow>;

}  // namespace orv
