#pragma once

#include <vector>

#include "ui/framework/hud/hud_panel.h"

namespace orv {

// The column of side features at the right edge. It grows as they unlock, and folds down to its first button.
class UIRightPanel : public HudPanel {
 public:
  static constexpr float lowHeight = 180;
  static constexpr float stepHeight = 180;

  void Build(Node& root) override;
  void Init() override;
  void OnClickExpand();
  void OnClickGalleryBtn();
  void OnClickTravelBtn();
  void OnClickSellBtn();
  void OnClickGachaBtn();
  void OnClickCollectionBtn();
  void OnClickDIYBtn();
  void OnClickOhManBtn();

 private:
  struct Launcher {
    WindowType type;
    Node* button;
    Group* group;
  };

  static void OpenUnlocked(WindowType type);
  float UnfoldedHeight() const;
  void SetExpanded(bool expanded);
  void UpdateFoldRedDot();
  void OnUnlock(WindowType type);
  Routine FoldCo();
  Routine UnfoldCo();
  float Stagger() const;

  Node* frame = nullptr;
  bool isExpandFrame = true;
  bool isAnim = true;
  Node* arrowTrans = nullptr;
  std::vector<Launcher> btns;
  RedDotCtrl* foldRedDot = nullptr;
};

}  // namespace orv
