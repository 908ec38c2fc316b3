// What the rooms page shows for one series: a house to build, or the room of one that stands.
#pragma once

#include "ui/framework/widgets/item_slot.h"
#include "ui/framework/widgets/pooled_list.h"

namespace orv {

struct MHRoomInfo;
class SepLineAndTitle_ExpandingList;
class SingleItemSlot_RoomAcc;
class TextButton;
class UIMainMenu;

// Stands in for a series that is missing from builtHouse. The rooms page activates the node before
// it calls ShowPanel, so the panel is filled while already active.
class UIMainMenu_RoomPack_RoomBuild : public Component {
 public:
  void OnAttach() override;
  void ShowPanel(int series);
  void OnClickBuy();

 private:
  int chosenTab = 0;
  int roomPrice = 0;
  TextButton* purchaseBtn = nullptr;
  Text* rewardStarsTxt = nullptr;
  Text* titleTxt = nullptr;
  Image* houseImg_ = nullptr;
};

// The counterpart for a series whose house is built. The rooms page keeps one of the two packs
// active at a time, and neither while no series can be chosen.
class UIMainMenu_RoomPack_RoomAcc : public Component {
 public:
  // The menu is kept by reference, so it must outlive this component; the rooms page hands on the
  // menu it was itself given.
  explicit UIMainMenu_RoomPack_RoomAcc(UIMainMenu& menu) : parentUI(menu) {}

  void OnAttach() override;
  void ShowPanel(int series);
  void OnClickBuy();
  void WatchADBuy();
  void Navigate();
  void OnClickExpand_Toy();
  void OnClickExpand_RoomAcc();

 private:
  void UpdateRoomAcc(int lvl);
  void UpdateShownMH();
  void InitContentExpand();
  void UpdateLevelUpBtn();
  void LevelUp();

  UIMainMenu& parentUI;
  int chosenTab = 0;
  Text* lvlTxt = nullptr;
  SepLineAndTitle_ExpandingList* roomAccTitle_ = nullptr;
  PooledList<SingleItemSlot_RoomAcc> roomAccs;
  SepLineAndTitle_ExpandingList* toyTitlePack = nullptr;
  Node* toyParent = nullptr;
  PooledList<SingleItemSlot_Common> toys;
  int toyAmount = 0;
  int roomAccAmount = 0;
  TextButton* levelUpBtn = nullptr;
  const MHRoomInfo* nextLevelRoomInfo = nullptr;
  int roomExpend = 0;
  Node* watchADBtnTrans = nullptr;
};

}  // namespace orv
