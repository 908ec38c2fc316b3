#pragma once

#include "ui/collection/build/build_pop_out.h"

namespace orv {

// Offers the collection house of a series: its picture, what it will earn and its price.
class UIHouseBuild_PopOut : public BuildPopOut {
 public:
  void Build(Node& root) override;

 private:
  void ShowContent(int type) override;
  void OnClickBuyBtn() override;

  int houseType = 0;
  Image* houseImg = nullptr;
  Text* productCoinNumTxt = nullptr;
  Text* productTicketNumTxt = nullptr;
};

}  // namespace orv
