#pragma once

#include <map>

#include "engine/base/signal.h"
#include "state/features/workshop.h"
#include "ui/collection/diy/on_screen_body_part_img.h"
#include "ui/collection/diy/ui_diy_sub_pack.h"

namespace orv {

class SinglePartItem_DIY;
class UIDIY_AssemblePopOutWindow;

// The workbench: parts are dragged from a drawer onto a figure until it is whole and can be named.
class UIDIY_AssemblePack : public UIDIY_SubPack {
 public:
  enum class OperMode { Normal, Drag };
  static constexpr int kPageSize = 4;
  static constexpr int kNoKind = -5;

  OperMode currentOperMode = OperMode::Normal;
  Image* onMouseImg = nullptr;
  Action UpdateAct;
  const AssembleInfo* draggedPart = nullptr;
  bool isHover = false;  // the drag has been over the figure, even if it has left again
  std::map<AssembleBodyPart, OnScreenBodyPartImg> onScreenBodyParts;

  int currentTabType = kNoKind;
  int pageIndex = 0;
  std::vector<const AssembleInfo*> availableParts;
  std::array<SinglePartItem_DIY*, kPageSize> partUIItems{};
  TabsPack_TuneFrame* tabPack = nullptr;
  Button* leftBtn = nullptr;
  Button* rightBtn = nullptr;
  Button* assembleBtn = nullptr;
  UIDIY_AssemblePopOutWindow* assemblePopOut = nullptr;

  void Build(Node& overlay);
  void Init();
  void ShowPanel() override;
  void CloseWindow() override;
  void LateUpdate() override;

  void OnPointDownOnListItem(int index);
  void OnPointEnterOnScreenBtn();
  void OnPointExitOnScreenBtn();
  void OnClickArrowBtn(bool isRight);
  void ResetParts();
  void OnClickAssembleBtn();

 private:
  // In ui_diy_assemble_pack_build.cpp.
  void BuildFigure();
  void BuildDrawer();

  void SetOperMode(OperMode mode);
  void RebuildList();
  void DrawPage();
  OnScreenBodyPartImg& DraggedSlot();
  void FollowPointer();
  void PlaceDraggedPart();
  void EndDrag();
  void SetBodyPartImgsNull(bool isReturnParts);
  void ShowReady(bool isReady);

  Node* readyLight_ = nullptr;
  Particles* snapSparks_ = nullptr;
  Node* emptyHint_ = nullptr;
};

}  // namespace orv
