#pragma once

#include "ui/framework/window_base.h"

namespace orv {

class UISell_SellPack;

// The consignment shop, with its two show windows.
class UISell : public WindowBase {
 public:
  void Build(Node& root) override;
  void Init() override;
  int openS() const override;
  void OpenWindow() override;
  void CloseWindow() override;

 private:
  UISell_SellPack* sellerPack1 = nullptr;
  UISell_SellPack* sellerPack2 = nullptr;
};

}  // namespace orv
