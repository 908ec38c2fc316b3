#pragma once

#include <string>

#include "core/enums/item_type.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// A reward in a frame with "×N", and its name below if it has one. A collectible opens its details when
// tapped. Size its node before adding it; the frame is a square as wide as that.
class SingleRewardItem_Travel : public Component {
 public:
  static constexpr float kSide = 190;

  Image* iconImg = nullptr;
  Image* shardImg = nullptr;
  Text* numTxt = nullptr;
  Node* numBG = nullptr;
  Text* itemName = nullptr;

  void OnAttach() override;
  // Draws "×N" larger than the frame's side alone would, its right end where it was. A long one still shrinks
  // to the frame's width.
  void EnlargeAmount(float zoom);
  void SetItem(ItemType itemType, int number, Color tint = kWhite, int itemSubID = 0);
  void ShowName(std::string nameStr);
  void OnClick();

 private:
  Image* frame_ = nullptr;
  float side_ = kSide;
  int subID = 0;
  ItemType type = ItemType::Null;
};

}  // namespace orv
