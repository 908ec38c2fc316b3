#pragma once

#include "ui/collection/diy/ui_diy_sub_pack.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class GameData;
class PartWarehouse;
class UIDIY;

// The factory panel: spends wrenches on a run of the machine, at whose end the parts are drawn.
class UIDIY_FactoryPack : public UIDIY_SubPack {
 public:
  static constexpr char OpenBox[] = "OpenBox";

  GameData* gd = nullptr;
  UIDIY* parent = nullptr;
  Group* cg = nullptr;
  Node* topPack = nullptr;
  Text* topWrenchTxt = nullptr;
  int useWrenchNum = 1;
  Text* useWrenchNumTxt = nullptr;
  Animator* factoryAnimator = nullptr;
  PartWarehouse* wereHouseWindow = nullptr;

  void Build(Node& overlay);
  void Init(UIDIY& window);
  void ShowPanel() override;
  void CloseWindow() override;
  void UpdateWrench();

  void OnClickAddBtn();
  void OnClickReduceBtn();
  void OnClickDraw();
  void OnFinishFactAnim();
  void OnClickWereHouseBtn();

 private:
  void BuildConsole();
  void SetUseWrenchNum(int amount);
  // False when no run was going.
  bool FinishRun();

  Button* boostBtn_ = nullptr;
  bool isRunning_ = false;
};

}  // namespace orv
