#pragma once

#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "ui/activity/merchant/trade_row.h"
#include "ui/framework/widgets/pooled_list.h"
#include "ui/framework/window_base.h"

namespace orv {

class Shopkeeper;

// The merchant's cart: the offers of the current stock, the time to the next, and the half-price sale.
class UIMerchant : public WindowBase {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void SetPara(const OpenWindowArgs& args) override;
  void OpenWindow() override;
  void CloseWindow() override;

  void InitMerchant();
  void ADSale();

 private:
  void BuildCounter(Node& stage);
  void InitNormalMerchant();
  void ShowOffers(const MechantStruct& stock);
  void HideOffersFrom(int index);
  void ShowTimer(DateTime now);

  PooledList<UIMechant_SingleTradeP> tradePs;
  std::vector<Node*> lines;  // line i lies under row i
  Node* tradPParent = nullptr;
  Text* merchantTimerHint = nullptr;
  std::optional<DateTime> merchantRefreshTime;
  Text* titleTxt = nullptr;
  int merchantType = 0;
  TextButton* saleBtn_ = nullptr;
  Node* saleSign_ = nullptr;
  Node* emptyNote_ = nullptr;
  Shopkeeper* keeper_ = nullptr;
};

}  // namespace orv
