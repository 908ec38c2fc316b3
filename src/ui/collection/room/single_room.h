#pragma once

#include <vector>

#include "ui/collection/room/room_slot.h"
#include "ui/framework/widgets/sliding_control.h"

namespace orv {

struct HouseInfo;

// The picture of one house's room, with its five places for toys. A swipe across it asks for another house.
class SingleRoom : public SlidingControl {
 public:
  static constexpr Vec2 kSize{1080, 1280};

  explicit SingleRoom(UIRoomDeco& window) : SlidingControl(true, false), parentUI(window) {}

  std::vector<UIRoomDeco_OnScreenBtn_SingleRoom*> btns;

  void OnAttach() override;
  // With the transition, the furnishing of the newest level blinks into place.
  void ShowHouse(const HouseInfo& info, bool needTransition);

 private:
  Routine TransitionCo();

  UIRoomDeco& parentUI;
  Image* roomImg = nullptr;
  Image* roomFrameWithOutline = nullptr;
};

}  // namespace orv
