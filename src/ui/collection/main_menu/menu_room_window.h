// The menu's rooms page: a tab for each series, and under it the house to build or its room.
#pragma once

#include <array>
#include <vector>

#include "ui/collection/main_menu/menu_room_packs.h"
#include "ui/collection/main_menu/ui_main_menu.h"
#include "ui/framework/widgets/tab_window.h"

namespace orv {

// A series' tab. A locked one shows a lock in place of the name and takes no taps.
class SeriesBtn_Menu : public SingleTabTemplate {
 public:
  int mHType = 0;
  Image* lockImg = nullptr;
  Button* m_Btn = nullptr;

  void Init(int i, Click action, std::any _args) override;
  void SetLock(bool isTrue);
};

class UIMainMenu_RoomWindow : public UIMainMenu_SubWindow {
 public:
  explicit UIMainMenu_RoomWindow(UIMainMenu& menu) : parentUI(menu) {}

  void OnAttach() override;
  void OpenWindow() override;

 private:
  enum Frame { kNormal, kChosen, kLocked };

  void InitTabs();
  SeriesBtn_Menu& GetSingleTab(int i);
  void OnClickTab(SeriesBtn_Menu& tab, bool isNeedSound);

  UIMainMenu& parentUI;
  Node* seriTabParent = nullptr;
  ScrollView* scrollRect = nullptr;
  std::vector<SeriesBtn_Menu*> tabs;
  std::array<const Sprite*, 3> tabFrameSprites{};
  SeriesBtn_Menu* chosenTab = nullptr;
  Text* titleName = nullptr;
  Node* emptyHint_ = nullptr;
  UIMainMenu_RoomPack_RoomBuild* roomBuildPack = nullptr;
  UIMainMenu_RoomPack_RoomAcc* roomAccPack = nullptr;
};

}  // namespace orv
