#pragma once

#include "core/enums/park_enums.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// The application of one class of staff: a photograph, what the class does, and the button that hires one
// more.
class SingleItem_OhMan : public Component {
 public:
  static constexpr char kName[] = "SingleOhManHirement";

  Action onClickBuyBtnAct;  // runs after a hire

  void OnAttach() override;
  // Coins keep coming in while the list is open.
  void Update() override;
  void ShowOhManItem(OHManClass theClass);
  void OnClickBuyBtn();

 private:
  void BuildPhoto(Node& sheet);
  void ShowPrice();

  OHManClass class_ = OHManClass::Null;
  int expend = 0;
  Image* photoBack_ = nullptr;
  Image* ohManImg = nullptr;
  Text* nameTxt = nullptr;
  Text* baseDesTxt = nullptr;
  Text* funcDesTxt = nullptr;
  Text* currentCountTxt = nullptr;
  Node* noBonusHint_ = nullptr;
  TextButton* lvlUpBtn = nullptr;
};

}  // namespace orv
