#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "state/records/trade_records.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class SingleItemSlot_Common;

// One buyer of a consigned toy, with the bid and the buttons that accept and refuse it.
class UIBuyAndSell_SingleBuyer : public Component {
 public:
  using RowAction = std::function<void(UIBuyAndSell_SingleBuyer&)>;

  static constexpr Vec2 kSize{630, 206};

  RowAction removeThisBuyer;
  RowAction onClickBuyAct;
  BuyerStruct m_Buyer;

  void OnAttach() override;
  void Show(const BuyerStruct& buyer);
  // Hidden, and so out of reach of taps.
  void SetEmpty();
  void OnClickBuyBtn();
  void OnClickRefuseBtn();

 private:
  void ShowBid();

  Text* charName = nullptr;
  std::array<SingleItemSlot_Common*, 4> slots{};
  Group* cg = nullptr;
  Image* portrait_ = nullptr;
};

}  // namespace orv
