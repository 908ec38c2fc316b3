/*
 * Builds and drives one toy place of a room. SetMH fills or empties it and clears its frame, while
 * the window calls SetFrame and SetStarPackActive as a carry begins, moves and ends. Presses and
 * hovers go straight to the window, which decides what they mean. The slot keeps no drag state of
 * its own: SetFrame compares its toy with the window's draggedMhIndex, so that must be set first.
 */
#include "ui/collection/room/room_slot.h"

#include "core/config/dbase.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "engine/motion/tween.h"
#include "ui/collection/room/ui_room_deco.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

using Slot = UIRoomDeco_OnScreenBtn_SingleRoom;

constexpr Vec2 kSize{290, 340};
// The node's origin lies at the toy's feet, this far above its lower edge: the pivot is 36 / 340,
// about 0.106 of the height.
constexpr float kBelowFeet = 36;
constexpr float kLiftedAlpha = 0.3f;
// By Slot::Frame.
constexpr const char* addBtnSprites[] = {nullptr, "Room/slot_usable", "Room/slot_target", "Room/slot_locked"};

Node& AtFeet(Node& node, float rise = 0) {
  return node.AnchorTo(anchor::Bottom, {0, kBelowFeet + rise});
}

Particles& AddSparks(Node& slot) {
  return AtFeet(slot.AddChild("Sparks"), 30)
      .Add<Particles>(ParticleStyle{.sprites = {RequireSprite("UI/sparkle")},
                                    .colors = {kWhite, theme::kSunlight},
                                    .burst = 14,
                                    .playOnEnable = false,
                                    .lifetime = {0.45f, 0.8f},
                                    .speed = {380, 760},
                                    .direction = {0, 180},
                                    .drag = 3,
                                    .scale = {0.7f, 1.4f}});
}

}  // namespace

// White also undoes the pale alpha that a lifted toy may have left on the image.
void ShowRoomToy(Image& image, const MHInfo* toy) {
  image.sprite = toy ? ResourceManager::LoadSprite(LoadedResourceType::MHInWorld, toy->mhobjname) : nullptr;
  image.color = kWhite;
  image.SetNativeFrame();
  image.GetNode().SetActive(toy != nullptr);
}

void Slot::OnAttach() {
  Node& node = GetNode().Sized(kSize);
  node.pivot = {0.5f, kBelowFeet / kSize.y};
  btnImg = &theme::Cover(node, "Frame", "");
  plus_ = &theme::Icon(node, "Plus", "UI/add", 104).GetNode();
  theme::Pulse(*plus_, 0.12f, 0.8f);
  lock_ = &theme::Column(node, "Lock", {.gap = 4});
  theme::Icon(*lock_, "Icon", "UI/lock", 100);
  theme::Label(*lock_, "Level", Format("Lv. {0}", posIndex), Style::Light);

  shadow = &theme::Picture(node, "Shadow", "UI/shadow", {190, 48});
  AtFeet(shadow->GetNode(), 2);
  toyImg = &theme::Picture(node, "Toy", "");
  const float period = 2.6f + 0.3f * static_cast<float>(posIndex);  // so that no two keep time
  theme::Sway(AtFeet(toyImg->GetNode()), 1.4f, period);
  stars = &theme::Stars(node, "StarPack", 48, 5, false);
  starPackCG = &AtFeet(stars->GetNode(), -kBelowFeet).Add<Group>();
  starPackCG->alpha = 0;
  sparks_ = &AddSparks(node);
  // Starts out empty. This has to come last, because SetMH and SetFrame use the parts made above.
  SetMH(0);
}

void Slot::SetPos(Vec2 feet) {
  GetNode().At(feet);
}

// Id 0 empties the place. The id is stored before SetFrame runs, because the frame's plus sign and
// ghost depend on it.
void Slot::SetMH(int mhId) {
  mhIndex = mhId;
  const MHInfo* toy = mhId != 0 ? &DBase::AllMHs()[mhId] : nullptr;
  ShowRoomToy(*toyImg, toy);
  shadow->GetNode().SetActive(toy != nullptr);
  stars->Set(toy ? toy->quality : 0);
  SetFrame(Frame::None);
}

void Slot::SetFrame(Frame frame) {
  const char* picture = addBtnSprites[static_cast<int>(frame)];
  btnImg->sprite = picture ? RequireSprite(picture) : nullptr;
  btnImg->GetNode().Scaled(frame == Frame::Target ? 1.06f : 1);
  plus_->SetActive(mhIndex == 0 && frame == Frame::Usable);
  lock_->SetActive(frame == Frame::Locked);
  // An empty place holds 0 and an idle window holds kNoToy, -5, so the two never match by
  // accident.
  const bool lifted = frame != Frame::None && mhIndex == parentUI.draggedMhIndex;
  toyImg->color.a = lifted ? kLiftedAlpha : 1;
}

void Slot::SetStarPackActive(bool active) {
  // Without this, the end of an earlier fade-out could switch off stars that have just been shown
  // again.
  tween::Kill(*starPackCG);
  if (active) {
    stars->GetNode().SetActive(true);
    starPackCG->alpha = 0;
    tween::Fade(*starPackCG, 1, 0.3f);
  } else {
    tween::Fade(*starPackCG, 0, 0.5f).OnComplete([this] { stars->GetNode().SetActive(false); });
  }
}

// The toy starts wide and flat, at 1.22 by 0.74, and OutBack carries it slightly past full size
// before it settles. An emptied place does nothing, so Put may call this for id 0 too.
void Slot::Land() {
  if (mhIndex == 0) return;
  Node& toy = toyImg->GetNode();
  tween::Kill(toy);
  toy.scale = {1.22f, 0.74f};
  tween::Scale(toy, 1, 0.4f).SetEase(Ease::OutBack);
  sparks_->Play();
}

void Slot::OnPointerDown(const PointerEvent&) {
  if (mhIndex != 0) parentUI.OnPointDownOnScreenBtn(mhIndex);
}

void Slot::OnPointerEnter(const PointerEvent&) {
  parentUI.OnPointEnterOnScreenBtn(*this);
}

// No slot is passed on, since the window remembers its own target.
void Slot::OnPointerExit(const PointerEvent&) {
  parentUI.OnPointExitOnScreenBtn();
}

}  // namespace orv
