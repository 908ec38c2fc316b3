#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class UIRoomDeco;
struct MHInfo;

// One toy waiting in the tray, with its stars.
class SingleToyItem_RoomDecoList : public Component {
 public:
  const MHInfo* mhInfo = nullptr;

  void OnAttach() override;
  void SetItem(const MHInfo& toy);
  // Leaves a pale ghost behind while the toy is being carried.
  void SetLifted(bool lifted);

 private:
  Image* frameImg = nullptr;
  Image* itemImg = nullptr;
  StarRow* stars = nullptr;
};

// The tray under the room: the player's toys of the series that are not on show, four to a page.
class UIRoomDeco_ToyListPack : public Component {
 public:
  static constexpr int kPageSize = 4;

  explicit UIRoomDeco_ToyListPack(UIRoomDeco& window) : parentUI(window) {}

  void OnAttach() override;
  void ShowToys(int type, bool isResetPageIndex);
  bool Empty() const { return availableMHs.empty(); }
  void OnMouseDownOnBtn(int index);
  void OnClickArrowBtn(bool isRight);
  // Pales the item of that toy, and no other.
  void ShowLifted(int mhIndex);

 private:
  void UpdateToys();

  UIRoomDeco& parentUI;
  std::array<SingleToyItem_RoomDecoList*, kPageSize> toyListItems{};
  std::vector<const MHInfo*> availableMHs;
  int pageIndex = 0;
  Node* leftBtn = nullptr;
  Node* rightBtn = nullptr;
  Node* sockets_ = nullptr;
  Text* emptyTxt_ = nullptr;
};

}  // namespace orv
