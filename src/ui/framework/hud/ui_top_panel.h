#pragma once

#include "ui/framework/hud/hud_panel.h"

namespace orv {

class IncomeHint;
class RollingNumber;
class TopHint;

// The HUD under the awning: coins and tickets with their production, the portrait and rating, and the ways to
// the settings, the sign-in and the achievements.
class UITopPanel : public HudPanel {
 public:
  void Build(Node& root) override;
  void Init() override;

  void UpdateMoney(bool isNeedAnim);
  void UpdateMHTicket(bool isNeedAnim);
  void UpdateMoneyProduct(bool isAnim);
  void UpdateTicketProduct(bool isAnim);
  void UpdateAllProducts(bool isAnim);
  void UpdateToyNums();
  void UpdateCollectorRate();
  void UpdateHeadProtrait();

  void OnClickChangeHP();
  void OnClickSignIn() { Open(WindowType::UISignIn); }
  void OnClickAchievementBtn() { Open(WindowType::Achievement); }
  void OnClickMHTicketAdBtn();
  void OnClickCoinAdBtn();
  void ShowRateDetail();

 private:
  void BuildCounters();
  void BuildPortrait();
  void BuildButtons();
  void OnUnlock(WindowType type);

  Node* ancherCenter = nullptr;
  RollingNumber* money_ = nullptr;
  RollingNumber* tickets_ = nullptr;
  RollingNumber* moneyProduct_ = nullptr;
  RollingNumber* ticketProduct_ = nullptr;
  Text* ToyNumTxt = nullptr;
  Text* collectorRateTxt = nullptr;
  Image* hpImg = nullptr;
  DiyFigure* assembledMHPack = nullptr;
  Node* achievementBtn = nullptr;
  Node* signInBtn = nullptr;
  IncomeHint* addHint_ = nullptr;
  TopHint* topHint_ = nullptr;
};

}  // namespace orv
