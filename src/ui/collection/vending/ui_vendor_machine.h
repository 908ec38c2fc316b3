#pragma once

#include <optional>

#include "state/features/vending.h"
#include "ui/framework/window_base.h"

namespace orv {

class LuckInjector;
class SingleVendingMachine;
class UIVendorMachine_UnlockListPack;

// The window where tickets become toys. A draw is tested at the tap, played on the machine, and paid for when
// its boxes come out.
class UIVendorMachine : public WindowBase {
 public:
  void Build(Node& root) override;
  void Init() override;
  int openS() const override;
  void OpenWindow() override;
  void CloseWindow() override;
  void LateUpdate() override;

  void UpdateTopP();
  void OpenUnlockListPack();
  void OnClickDraw();
  void OnClickDraw_Tripple();

 private:
  void BuildHall(Node& root);
  void BuildDrawButtons(Node& root);
  void BuildHeader(Node& root);

  void StartDraw(int cost, std::optional<Vending::Draw> (*begin)());
  // Pays for the draw under way, if there is one, and gives its toys.
  std::vector<int> SettleDraw();
  void FinishDraw();
  void SetButtonsUsable(bool usable, Button& other);

  Text* normalTicketTxt = nullptr;
  UIVendorMachine_UnlockListPack* unlockListWindow = nullptr;
  TextButton* drawBtn = nullptr;
  TextButton* tripleDrawBtn = nullptr;
  SingleVendingMachine* machine = nullptr;
  Image* drawBtnHighLight = nullptr;
  LuckInjector* injector_ = nullptr;
  AmountLabel* luckHeld_ = nullptr;
  std::optional<Vending::Draw> draw_;
};

}  // namespace orv
