#pragma once

#include "ui/collection/build/build_pop_out.h"
#include "ui/collection/build/single_item_slot_deco.h"
#include "ui/framework/widgets/pooled_list.h"

namespace orv {

// Offers the next level of a facility, and the levels already built as its skins. It stays open after a
// purchase.
class UIDecoInfo_Popout : public BuildPopOut {
 public:
  void Build(Node& root) override;

 private:
  void ShowContent(int type) override;
  void ShowProduct();
  void ShowOffer();
  void ShowSkin();
  void OnClickBuyBtn() override;
  void CheckChangeSkinTutorial();

  int decoType = 0;
  const DecorationInfo* currentlevelInfo = nullptr;  // the next level, or the last once all are built
  std::string levelStr;
  PooledList<SingleItemSlot_Deco> slots;
  Image* iconImg = nullptr;
  Text* desTxt = nullptr;
  Text* productTxt = nullptr;
  Text* unlockNextHintTxt = nullptr;
};

}  // namespace orv
