/*
 * Shows one house: its background, its outline and the toys in its slots. ShowHouse first fills
 * the slots, then stops whatever an earlier call left running, and only then sets the pictures.
 * When a new level is celebrated, TransitionCo blends between the pictures of the old and the new
 * level while the outline glows and fades.
 */
#include "ui/collection/room/single_room.h"

#include "core/config/dbase.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "engine/engine.h"
#include "engine/motion/tween.h"
#include "ui/collection/room/room_deco_data.h"
#include "ui/framework/theme/surfaces.h"

namespace orv {
namespace {

constexpr float kBlink = 0.5f;
constexpr float kOutlineFade = 2.5f;

// Level 0 has no furnishing of its own and takes the bare room's picture.
const Sprite* GetSpriteFromRoomLvl(int series, int lvl) {
  return ResourceManager::LoadSprite(
      LoadedResourceType::RoomBG,
      lvl > 0 ? DBase::AllRoomAccsByType()[series].at(lvl)->worldResourceName : BareRoomName(series));
}

}  // namespace

void SingleRoom::OnAttach() {
  Node& node = GetNode().Sized(kSize);
  overhears = false;  // carrying a toy across the room is no swipe
  roomImg = &theme::Cover(node, "RoomImg", "");
  roomFrameWithOutline = &theme::Cover(node, "Outline", "Room/outline");
  for (int i = 0; i < HouseInfo::kSlots; ++i) {
    // Made in order, so a slot's place in btns equals its posIndex.
    btns.push_back(&node.AddChild(Format("Slot{0}", i)).Add<UIRoomDeco_OnScreenBtn_SingleRoom>(parentUI, i));
  }
}

void SingleRoom::ShowHouse(const HouseInfo& info, bool needTransition) {
  const RoomDecoData::Room& layout = Service<RoomDecoData>().For(info.type);
  for (auto* slot : btns) {
    slot->SetPos(layout.btnPosIn[slot->posIndex]);
    slot->SetMH(info.shownMH.at(slot->posIndex));
  }

  // A blink still under way would go on writing the blend ratio over the new picture.
  StopAllRoutines();
  tween::Kill(*roomImg);
  tween::Kill(*roomFrameWithOutline);
  // Level 0 has no level below it to blend from.
  const bool blinks = needTransition && info.houseRoomLvl > 0;
  roomImg->sprite = GetSpriteFromRoomLvl(info.type, info.houseRoomLvl);
  roomImg->blendSprite = blinks ? GetSpriteFromRoomLvl(info.type, info.houseRoomLvl - 1) : nullptr;
  roomImg->blendRatio = blinks ? 1 : 0;
  roomFrameWithOutline->GetNode().SetActive(blinks);
  if (blinks) StartRoutine(TransitionCo());
}

Routine SingleRoom::TransitionCo() {
  roomFrameWithOutline->color.a = 0;
  tween::Fade(*roomFrameWithOutline, 1, kBlink).OnComplete([this] {
    tween::Fade(*roomFrameWithOutline, 0, kOutlineFade);
  });
  for (int step = 0; step < 5; ++step) {
    // Ratio 1 shows the old level and 0 the new one. From 1 the targets run 0, 1, 0, 1, 0, which
    // takes 2.5 seconds; the number of steps must stay odd, or the room would end on the old
    // picture.
    const float ratio = step % 2 == 0 ? 0 : 1;
    tween::Field(*roomImg, roomImg->blendRatio, ratio, kBlink);
    co_await Seconds(kBlink);
  }
}

}  // namespace orv
