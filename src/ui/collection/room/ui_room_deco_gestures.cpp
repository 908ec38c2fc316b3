// Sliding from house to house, and carrying toys.

#include <algorithm>

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "state/game_manager.h"
#include "ui/collection/room/room_toy_list.h"
#include "ui/collection/room/single_room.h"
#include "ui/collection/room/ui_room_deco.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

constexpr int kToySound = 5;
constexpr float screenWidth = SingleRoom::kSize.x;
constexpr float kSlideSeconds = 0.5f;
// The toy hangs from the finger by its tummy, and swings as it is carried.
constexpr Vec2 kFeetFromFinger{0, -90};
// The widest swing is reached when the toy lags 36 pixels behind, as 36 * 0.5 = 18.
constexpr float kSwingPerPixel = 0.5f, kWidestSwing = 18, kSwingSettling = 14;
// The two waits of the first tutorial for a toy to be put on show.
constexpr int kPlacingSteps[] = {2, 7};

}  // namespace

void UIRoomDeco::Slide(int direction) {
  const int count = static_cast<int>(scrollSequence.size());
  // Refuses during a carry or another slide, and when there is no second house.
  if (currentOperMode != OperMode::Normal || count < 2) return;
  FunctionScript::PlaySAM(UISound::kTab);
  currentOperMode = OperMode::Anim;
  // The mode is already Anim, so this hides every offer until the slide is over.
  UpdateLevelUpBtn();

  const auto here = std::ranges::find(scrollSequence, currentHouse) - scrollSequence.begin();
  // Adding count keeps the index from going negative: with three houses, going back from 0 gives
  // (0 - 1 + 3) % 3 = 2.
  const int nextHouse = scrollSequence[(here + direction + count) % count];
  SingleRoom* nextRoom = currentRoom == room1 ? room2 : room1;
  nextRoom->GetNode().SetActive(true);
  nextRoom->ShowHouse(House(nextHouse), false);
  PaintRoof(nextHouse, kSlideSeconds);
  toyListPack->ShowToys(nextHouse, true);
  Node& tray = toyListPack->GetNode();
  tween::Jump(tray, tray.WorldPosition(), -30, 1, 0.25f);

  // Going forward, the new room starts at 1080 and comes to 0 while the old one goes from 0 to
  // -1080. Going back, the signs are reversed.
  const float way = screenWidth * static_cast<float>(direction);
  nextRoom->GetNode().position.x = way;
  slideTween = tween::Value(*this, 0, -way, kSlideSeconds, [=, this](float x) {
    currentRoom->GetNode().position.x = x;
    nextRoom->GetNode().position.x = x + way;
  });
  slideTween.OnComplete([=, this] {
    // Room and house change before StopSliding, which hides every room but the current one.
    // ShowHouseInfos comes last, as it needs the new house and the Normal mode to offer the right
    // button.
    currentRoom = nextRoom;
    currentHouse = nextHouse;
    StopSliding();
    ShowHouseInfos(false);
  });
}

// Safe to call when nothing slides, as opening and closing do. A slide cut short falls back to the
// old house, because only its completion changes the current one.
void UIRoomDeco::StopSliding() {
  slideTween.Kill();
  currentOperMode = OperMode::Normal;
  for (SingleRoom* room : {room1, room2}) room->GetNode().At(0, 0).SetActive(room == currentRoom);
}

void UIRoomDeco::OnPointDownOnListItem(const MHInfo& toy) {
  StartDrag(toy, [this] { DropFromList(); });
}

void UIRoomDeco::OnPointDownOnScreenBtn(int mhIndex) {
  StartDrag(DBase::AllMHs()[mhIndex], [this] { DropFromScreen(); });
}

void UIRoomDeco::StartDrag(const MHInfo& toy, Action drop) {
  if (currentOperMode != OperMode::Normal) return;
  currentOperMode = OperMode::Drag;
  dropAct = std::move(drop);
  // Set before the frames below, because each slot compares its toy with it to decide whether to
  // turn pale.
  draggedMhIndex = toy.id;
  FunctionScript::PlaySAM(kToySound);

  ShowRoomToy(*onMouseImg, &toy);
  Node& carried = onMouseImg->GetNode().Rotated(0).Scaled(0.7f);
  carried.SetWorldPosition(TheInput().CanvasPosition() + kFeetFromFinger);
  tween::Scale(carried, 1.08f, 0.2f).SetEase(Ease::OutBack);
  toyListPack->ShowLifted(toy.id);
  for (Slot* slot : currentRoom->btns) {
    // A house of level 2 has slots 0, 1 and 2 open and the rest locked.
    slot->SetFrame(slot->posIndex <= House(currentHouse).houseRoomLvl ? Slot::Frame::Usable
                                                                      : Slot::Frame::Locked);
    slot->SetStarPackActive(true);
  }
}

void UIRoomDeco::OnPointEnterOnScreenBtn(Slot& slot) {
  // Locked slots never become the target, so a drop cannot land in one.
  if (currentOperMode != OperMode::Drag || slot.posIndex > House(currentHouse).houseRoomLvl) return;
  hovoredBtn = &slot;
  slot.SetFrame(Slot::Frame::Target);
}

// The slot stays the target: a toy let go just beside it still lands in it.
void UIRoomDeco::OnPointExitOnScreenBtn() {
  if (hovoredBtn) hovoredBtn->SetFrame(Slot::Frame::Usable);
}

void UIRoomDeco::LateUpdate() {
  if (currentOperMode != OperMode::Drag) return;
  const Input& input = TheInput();
  Node& carried = onMouseImg->GetNode();
  const Vec2 feet = input.CanvasPosition() + kFeetFromFinger;
  // The lag is measured from last frame's place, so this must come before the toy is moved. A
  // finger 20 pixels to the right gives -10; one 50 to the right would give -25 and is held at
  // -18.
  const float swing =
      std::clamp((carried.WorldPosition().x - feet.x) * kSwingPerPixel, -kWidestSwing, kWidestSwing);
  carried.rotation = Lerp(carried.rotation, swing, kSwingSettling * Time().unscaledDelta);
  carried.SetWorldPosition(feet);

  // The carry goes on while the first pointer is down. A pointer that has ended or vanished counts
  // as letting go.
  if (!input.Pointers().empty() && !input.Pointers().front().ended) return;
  // The action is taken out of the field before it runs, so it can run only once. SetHoverNull has
  // to wait, because the drop still reads the target and the carried toy.
  std::exchange(dropAct, nullptr)();
  currentOperMode = OperMode::Normal;
  SetHoverNull();
}

// Without a target nothing changes and the toy stays in the tray. The tray is read again only
// after Put has saved the toy's new place.
void UIRoomDeco::DropFromList() {
  if (!hovoredBtn) return;
  Put(*hovoredBtn, draggedMhIndex);
  toyListPack->ShowToys(currentHouse, false);
  for (const int step : kPlacingSteps)
    GameManager::Instance().tutorialManager->TryExcuteTutorialStep(step, 0);
}

void UIRoomDeco::DropFromScreen() {
  const auto source = std::ranges::find(currentRoom->btns, draggedMhIndex, &Slot::mhIndex);
  // The source is written first, while the target still holds its old toy, and so the two swap:
  // with toy 12 carried from slot 0 to toy 7 in slot 2, slot 0 gets 7 and then slot 2 gets 12.
  // Without a target the source is emptied and the toy returns to the tray.
  if (source != currentRoom->btns.end()) Put(**source, hovoredBtn ? hovoredBtn->mhIndex : 0);
  if (hovoredBtn) Put(*hovoredBtn, draggedMhIndex);
  toyListPack->ShowToys(currentHouse, false);
}

void UIRoomDeco::Put(Slot& slot, int mhIndex) {
  FunctionScript::PlaySAM(kToySound);
  slot.SetMH(mhIndex);
  slot.Land();
  // Saved before the rates are worked out, since those come from the saved house.
  gd->PutMHInHouse(currentHouse, slot.posIndex, mhIndex);
  UpdateRoomRate();
}

void UIRoomDeco::SetHoverNull() {
  ShowRoomToy(*onMouseImg, nullptr);
  draggedMhIndex = kNoToy;
  hovoredBtn = nullptr;
  toyListPack->ShowLifted(kNoToy);
  for (Slot* slot : currentRoom->btns) {
    slot->SetFrame(Slot::Frame::None);
    slot->SetStarPackActive(false);
  }
}

}  // namespace orv
