/*
 * Declares the room window, whose parts share one state. The mode decides which gestures count:
 * slides and carries begin only in Normal, and each blocks the other until it ends. currentHouse
 * and currentRoom say what is on show, and during a slide they name the old house until the new
 * one has arrived. Slots and tray report presses and hovers through the public OnPoint methods and
 * read the carried toy from draggedMhIndex.
 */
#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "ui/framework/window_base.h"

namespace orv {

class SingleRoom;
class UIRoomDeco_OnScreenBtn_SingleRoom;
class UIRoomDeco_ToyListPack;

// The inside of a collection house, where toys are dragged on show and the house gains its levels. It opens
// on the series in para1; with para2 = 1 it celebrates a new level.
// Its nodes are made in ui_room_deco_view.cpp, and what the finger does is in ui_room_deco_gestures.cpp.
class UIRoomDeco : public WindowBase {
 public:
  using Slot = UIRoomDeco_OnScreenBtn_SingleRoom;
  enum class OperMode { Normal, Drag, Anim };

  // Differs from 0, which marks an empty slot, so an empty slot is never taken for the one being
  // carried from.
  static constexpr int kNoToy = -5;

  int draggedMhIndex = kNoToy;

  void Build(Node& root) override;
  void Init() override;
  void SetPara(const OpenWindowArgs& data) override;
  void OpenWindow() override;
  void CloseWindow() override;
  void Update() override;
  void PrepareLayout() override;
  void LateUpdate() override;

  void SliderToRight() { Slide(1); }
  void SliderToLeft() { Slide(-1); }
  void OnPointDownOnListItem(const MHInfo& toy);
  void OnPointDownOnScreenBtn(int mhIndex);
  void OnPointEnterOnScreenBtn(Slot& slot);
  void OnPointExitOnScreenBtn();

 private:
  void BuildHouseAround(Node& root);
  void BuildRooms(Node& root);
  void BuildHeader(Node& root);
  void BuildControls(Node& root);
  void BuildEffects(Node& root);
  void PaintRoof(int series, float seconds);

  const HouseInfo& House(int series) const;
  void ShowHouseInfos(bool isUpdateRate);
  void UpdateRoomRate();
  void ShowRate();
  void UpdateLevelUpBtn();
  void ShowWallet();
  void Celebrate();
  void LockOtherBtns(WindowType type, bool locked);
  void OnClickBuy();
  void OnClickWatchADBtn();
  void BuildRoof(int series);
  void OpenRoomAccList();

  // Goes 1 forward or -1 back in scrollSequence, and round at its ends.
  void Slide(int direction);
  void StopSliding();
  void StartDrag(const MHInfo& toy, Action drop);
  void DropFromList();
  void DropFromScreen();
  void Put(Slot& slot, int mhIndex);
  void SetHoverNull();

  int requestedHouse = 0;
  bool needTransition = false;
  // Series, because the saved records may move.
  int currentHouse = 0;
  std::vector<int> scrollSequence;

  OperMode currentOperMode = OperMode::Normal;
  // What to do when the finger lifts. It depends on where the carry began, in the tray or in a
  // slot.
  Action dropAct;
  // The last usable slot the finger entered during this carry; null when there was none.
  Slot* hovoredBtn = nullptr;
  Tween slideTween;

  // The price of the next level, kept so that ShowWallet can redraw it.
  int roomExpend = 0;
  // The income figures now on screen, which may lag behind the house's true ones while a count
  // runs.
  int coinCache = 0;
  int mhCache = 0;
  Tween updateCoinTween;
  Tween updateTicketTween;

  SingleRoom* room1 = nullptr;
  SingleRoom* room2 = nullptr;
  // Either room1 or room2; the other is hidden except during a slide.
  SingleRoom* currentRoom = nullptr;
  UIRoomDeco_ToyListPack* toyListPack = nullptr;
  Image* onMouseImg = nullptr;
  Node* placingHint = nullptr;
  Image* roofImg = nullptr;
  Image* titleImg = nullptr;
  Text* collectProgressTxt = nullptr;
  Text* levelTxt = nullptr;
  AmountLabel* wallet = nullptr;
  Text* moneyProductTxt = nullptr;
  Text* ticketProductTxt = nullptr;
  Group* roomRewardPackcg = nullptr;
  TextButton* levelUpBtn = nullptr;
  Node* watchADBtn = nullptr;
  Node* freeTopDecoBtn = nullptr;
  Node* maxLevelMark = nullptr;
  Button* leftSwithRoomBtn = nullptr;
  Button* rightSwithRoomBtn = nullptr;
  Button* checkRoomAccListBtn = nullptr;
  Image* levelUpEffect = nullptr;
  Node* risingStarEffect = nullptr;
  Node* boomEffect = nullptr;
};

}  // namespace orv
