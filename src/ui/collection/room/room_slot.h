#pragma once

#include "engine/input/pointer_handler.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class UIRoomDeco;
struct MHInfo;

// A place in a room where one toy can stand. Its frame and the toy's stars show only while a toy is carried.
class UIRoomDeco_OnScreenBtn_SingleRoom : public PointerHandler {
 public:
  enum class Frame { None, Usable, Target, Locked };

  // The place comes with the furnishing of the level that has its number.
  UIRoomDeco_OnScreenBtn_SingleRoom(UIRoomDeco& window, int index) : posIndex(index), parentUI(window) {}

  const int posIndex;
  int mhIndex = 0;  // the toy on show; 0 when empty

  void OnAttach() override;
  void SetPos(Vec2 feet);
  void SetMH(int mhId);
  void SetFrame(Frame frame);
  void SetStarPackActive(bool active);
  // The toy bounces and kicks up a few sparks.
  void Land();

  // An empty place leaves the press to the room, so that a swipe may start on it.
  bool WantsPress() const override { return mhIndex != 0; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

 private:
  UIRoomDeco& parentUI;
  Image* btnImg = nullptr;
  Image* toyImg = nullptr;
  Image* shadow = nullptr;
  StarRow* stars = nullptr;
  Group* starPackCG = nullptr;
  Node* plus_ = nullptr;
  Node* lock_ = nullptr;
  Particles* sparks_ = nullptr;
};

// The toy as it stands in a room, with the node's origin between its feet; null for none.
void ShowRoomToy(Image& image, const MHInfo* toy);

}  // namespace orv
