/*
 * Runs the workbench as a small state machine with a normal and a drag mode. Pressing a drawer
 * item starts a drag, LateUpdate then follows the pointer each frame, and its release either
 * places the part or drops it. Placed parts have left the inventory, so each way of clearing the
 * figure must choose between giving them back and using them up.
 */
#include "ui/collection/diy/ui_diy_assemble_pack.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/log.h"
#include "core/services/user_analytics_system.h"
#include "engine/input/input.h"
#include "state/game_data.h"
#include "state/save_load_manager.h"
#include "state/saved_data.h"
#include "ui/collection/diy/diy_scenery.h"
#include "ui/collection/diy/single_part_item_diy.h"
#include "ui/collection/diy/ui_diy_assemble_pop_out_window.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/tab_window.h"

namespace orv {

void UIDIY_AssemblePack::Init() {
  tabPack->Init();
  tabPack->onClickTab = [this](int index) {
    // Tabs count from 0 and kinds from 1, so tab 0 lists kind 1.
    currentTabType = index + 1;
    pageIndex = 0;
    RebuildList();
  };
  // These parts went into the toy, so they are not given back.
  assemblePopOut->onAssembleAct = [this] { SetBodyPartImgsNull(false); };
  // Parts on the figure are already off the live count, so a save adds them back. With 2 held and
  // 1 placed, the game counts 1 and the save 2.
  SaveLoadManager::HoldInTransit(*this, {.countAsHeld = [this](SavedData& save) {
    for (const auto& [kind, slot] : onScreenBodyParts) {
      if (slot.info) ++save.baseInfo.lootedBodyPart[slot.info->id];
    }
  }});
  CloseWindow();
}

void UIDIY_AssemblePack::ShowPanel() {
  // Starts from an empty figure with no drag; it also clears the kind, so it must precede the
  // choice of tab.
  CloseWindow();
  UIDIY_SubPack::ShowPanel();
  tabPack->OnClickTab_Open(0);
  UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_DIYAttempt_Assemble);
}

void UIDIY_AssemblePack::CloseWindow() {
  UIDIY_SubPack::CloseWindow();
  assemblePopOut->CloseWindow();
  EndDrag();
  SetBodyPartImgsNull(true);
  currentTabType = kNoKind;
}

void UIDIY_AssemblePack::LateUpdate() {
  // Runs a copy, because FollowPointer can reach EndDrag, which clears UpdateAct in the middle of
  // the call.
  if (const Action action = UpdateAct) action();
}

void UIDIY_AssemblePack::RebuildList() {
  availableParts = Workshop::HeldParts(currentTabType);
  emptyHint_->SetActive(availableParts.empty());
  DrawPage();
}

void UIDIY_AssemblePack::DrawPage() {
  // Page 1 starts at position 4. With 6 parts it fills two items and hides two, and position ends
  // at 8, so the right arrow is hidden.
  size_t position = pageIndex * kPageSize;
  for (SinglePartItem_DIY* item : partUIItems) {
    const AssembleInfo* part = position < availableParts.size() ? availableParts[position] : nullptr;
    item->GetNode().SetActive(part != nullptr);
    if (part) item->SetItem(*part, Game().baseInfo.lootedBodyPart.at(part->id));
    ++position;
  }
  leftBtn->GetNode().SetActive(pageIndex > 0);
  rightBtn->GetNode().SetActive(position < availableParts.size());
}

void UIDIY_AssemblePack::OnClickArrowBtn(bool isRight) {
  pageIndex = std::max(pageIndex + (isRight ? 1 : -1), 0);
  DrawPage();
}

void UIDIY_AssemblePack::SetOperMode(OperMode mode) {
  if (mode == currentOperMode) return;
  const auto name = [](OperMode which) { return which == OperMode::Drag ? "Drag" : "Normal"; };
  LogCyan("操作模式从{0}变为{1}", name(currentOperMode), name(mode));
  currentOperMode = mode;
}

void UIDIY_AssemblePack::OnPointDownOnListItem(int index) {
  // A second press during a drag must not swap the dragged part.
  if (currentOperMode != OperMode::Normal) return;
  draggedPart = partUIItems.at(index)->info;
  SetOperMode(OperMode::Drag);
  onMouseImg->SetEnabled(true);
  onMouseImg->sprite = diy::PartIcon(*draggedPart);
  UpdateAct = [this] { FollowPointer(); };
  FunctionScript::PlaySAM(UISound::kClose);
}

// Needs a drag to have begun, since draggedPart is null before the first one.
OnScreenBodyPartImg& UIDIY_AssemblePack::DraggedSlot() {
  return onScreenBodyParts.at(static_cast<AssembleBodyPart>(draggedPart->bodyPart));
}

void UIDIY_AssemblePack::OnPointEnterOnScreenBtn() {
  if (currentOperMode != OperMode::Drag) return;
  isHover = true;
  DraggedSlot().SetHover(true);
}

void UIDIY_AssemblePack::OnPointExitOnScreenBtn() {
  if (currentOperMode == OperMode::Drag) DraggedSlot().SetHover(false);
}

void UIDIY_AssemblePack::FollowPointer() {
  onMouseImg->GetNode().SetWorldPosition(TheInput().CanvasPosition());
  const std::vector<Pointer>& pointers = TheInput().Pointers();
  // Only the first pointer counts, and having none at all is taken as a release.
  if (!pointers.empty() && !pointers.front().ended) return;
  if (isHover) PlaceDraggedPart();
  EndDrag();
  FunctionScript::PlaySAM(UISound::kClose);
}

void UIDIY_AssemblePack::PlaceDraggedPart() {
  // The part's own kind picks the slot, not the spot where it was dropped.
  DraggedSlot().SetBodyPart(*draggedPart);
  snapSparks_->Play();
  ShowReady(std::ranges::all_of(onScreenBodyParts, [](const auto& slot) { return slot.second.info; }));
  // The counts have changed: the placed part is one fewer, and a part it replaced is back.
  RebuildList();
}

void UIDIY_AssemblePack::EndDrag() {
  // Must come before the mode changes, as it unlights the outline only in drag mode.
  OnPointExitOnScreenBtn();
  SetOperMode(OperMode::Normal);
  onMouseImg->SetEnabled(false);
  UpdateAct = nullptr;
  isHover = false;
}

void UIDIY_AssemblePack::SetBodyPartImgsNull(bool isReturnParts) {
  for (auto& [kind, slot] : onScreenBodyParts) slot.ResetAll(isReturnParts);
  ShowReady(false);
}

void UIDIY_AssemblePack::ShowReady(bool isReady) {
  assembleBtn->GetNode().SetActive(isReady);
  readyLight_->SetActive(isReady);
}

void UIDIY_AssemblePack::ResetParts() {
  // Ignored during a drag, which would otherwise carry on over a cleared figure.
  if (currentOperMode != OperMode::Normal) return;
  SetBodyPartImgsNull(true);
  FunctionScript::PlaySAM(UISound::kClose);
  RebuildList();
}

void UIDIY_AssemblePack::OnClickAssembleBtn() {
  // A second finger could still swap a part behind the naming panel.
  EndDrag();
  using enum AssembleBodyPart;
  // The button shows only once every slot is filled, so these pointers are set.
  assemblePopOut->ShowPanel(*onScreenBodyParts[头部].info, *onScreenBodyParts[躯干].info,
                            *onScreenBodyParts[手部].info, *onScreenBodyParts[腿部].info);
}

}  // namespace orv
