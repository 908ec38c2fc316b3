#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// One item of any kind in a frame, with its count. It follows whatever square size its node is given.
class SingleItemSlot_Common : public Component {
 public:
  static constexpr int kEmptyID = -5;
  static constexpr Vec2 kSize{180, 180};

  Text* numTxt = nullptr;
  Image* winnerLight = nullptr;
  Image* iconImg = nullptr;
  Image* frameImg = nullptr;
  Node* numLabImg = nullptr;
  // These two start hidden and are their owner's to show.
  Image* shardMark = nullptr;
  Node* hiddenMark = nullptr;
  int id = 0;
  std::function<void(int)> OnClickAct;

  void OnAttach() override;
  void PrepareLayout() override;

  void ShowItem(int itemID, const Sprite* sp, int num, bool hasBgLight);
  void ShowItem(int itemID, const Sprite* sp, int num, const Sprite* frameSprite, bool hasBgLight);
  // Keeps the id and the frame.
  void ShowItem(const Sprite* sp, int num);
  void OnClick();
  // Leaves an empty frame that ignores taps.
  void SetToNull();
};

// The same with a row of quality stars across its foot.
class SingleItemSlot_Toy : public SingleItemSlot_Common {
 public:
  std::array<Image*, 5> stars{};
  Node* starPack = nullptr;

  void OnAttach() override;
  void SetToNull();
  void SetStar(int lvl);
};

// Fits a picture inside the frame of a slot, whatever the slot's size.
Image& AddSlotIcon(Node& slot);

}  // namespace orv
