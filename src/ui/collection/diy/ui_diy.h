#pragma once

#include "ui/framework/window_base.h"

namespace orv {

class TabsPack_DIY;
class UIDIY_AssemblePack;
class UIDIY_FactoryPack;
class UIDIY_ShowCasePack;
class UIDIY_SubPack;

// The DIY workshop: a factory that makes body parts, a workbench that joins them, and a showcase.
class UIDIY : public WindowBase {
 public:
  UIDIY_FactoryPack* facPack = nullptr;
  UIDIY_AssemblePack* assemblePack = nullptr;
  UIDIY_ShowCasePack* showCasePack = nullptr;
  TabsPack_DIY* tabPack = nullptr;
  UIDIY_SubPack* currentPack = nullptr;
  Group* bottomBtnsCG = nullptr;

  void Build(Node& root) override;
  void Init() override;
  int openS() const override;
  void OpenWindow() override;
  void CloseWindow() override;

  // Off while the factory runs.
  void SetBtnActive(bool isTrue);
  void OnClickTab(int tabIndex);

 private:
  void BuildTabs(Node& root);
};

}  // namespace orv
