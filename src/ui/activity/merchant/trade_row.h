#pragma once

#include <string>

#include "core/events/mono_base.h"
#include "state/records/trade_records.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class SingleItemSlot_Common;

// One offer of the merchant: a price, the goods, and the button that exchanges them. It shows copies, as a
// new stock replaces the saved lines at any second.
class UIMechant_SingleTradeP : public Component {
 public:
  int offerIndex = 0;  // in the saved stock
  Action purchaseAct;  // runs after every exchange

  void OnAttach() override;

  virtual void SetTrade(const GoodsInfo& _sourceInfo, const GoodsInfo& _desInfo, int merchantType);
  virtual void SetPurchaseBtn();
  virtual void SetGoodInfoToUI(SingleItemSlot_Common& slot, const GoodsInfo& info);
  virtual void OnClickPurchase();
  virtual void Purchase();
  virtual bool GetEnoughResource();

 protected:
  void ShowOffer(const GoodsInfo& price, const GoodsInfo& goods);

  GoodsInfo sourceInfo;
  GoodsInfo targetInfo;
  std::string hintStr;  // why the last exchange was refused
  Node* details = nullptr;

 private:
  SingleItemSlot_Common* sourceSlot_ = nullptr;
  SingleItemSlot_Common* targetSlot_ = nullptr;
  Text* goodsName_ = nullptr;
  TextButton* tradeBtn = nullptr;
  Node* onlyOnceHint = nullptr;
  Node* valuableBG = nullptr;
};

// The vending machine's kind of row: it shows what the player holds of the price, and grants the goods at
// once, as often as they are paid for.
class UIVendorMachine_SingleTradeP : public UIMechant_SingleTradeP {
 public:
  void OnAttach() override;

  void SetTrade(const GoodsInfo& _sourceInfo, const GoodsInfo& _desInfo, int merchantType) override;
  void Purchase() override;

 private:
  void UpdateCurrentHave();

  Text* titleTxt = nullptr;
  Image* icon = nullptr;
  Text* numTxt = nullptr;
};

}  // namespace orv
