/*
 * Plays a visitor's clips on its puppet and keeps clip, skin and direction in step. The everyday
 * clips come in a front and a back view; StartClip remembers in byFacing_ which pair is playing,
 * so TurnFacing can swap to the other view. A play at a ride has one clip and clears byFacing_, so
 * turning leaves that clip alone. ReadClips must have filled the names before a clip is started.
 */
#include "world/visitors/oh_man_skeleton.h"

#include "engine/motion/tween.h"
#include "state/rules/pickers.h"
#include "world/scene/pieces.h"
#include "world/visitors/oh_man_manager.h"

namespace orv {

void OhManSkeleton::ReadClips(const LayoutEntry& clips) {
  using Named = std::pair<Views*, const char*>;
  // Each of these keys holds two clips, front first, so that isFacingRight can serve as the index:
  // false is 0, true is 1.
  for (const auto& [views, key] : {Named{&idleAnimName, "idle"},
                                   {&walkAnimName, "walk"},
                                   {&runAnimName, "run"},
                                   {&jumpAnimName, "jump"},
                                   {&kanAnimName, "look"}}) {
    const std::vector<LayoutEntry> both = clips[key].Items(2);
    *views = {ClipOf(puppet, both[0]), ClipOf(puppet, both[1])};
  }
  using NamedPlay = std::pair<std::string*, const char*>;
  for (const auto& [clip, key] :
       {NamedPlay{&HHTAnimName, "Deco_HHT"}, {&BBCAnimName, "Deco_BBC"}, {&YYYAnimName, "Deco_YYY"}}) {
    *clip = ClipOf(puppet, clips[key]);
  }
}

void OhManSkeleton::SetClass(OHManClass ohManClass) {
  m_Class = ohManClass;
  // A famous id wins over the class in TurnFacing, so it is cleared here. Call SetFamous after
  // SetClass, not before.
  famous = 0;
}

bool OhManSkeleton::IsNormal() const {
  return FunctionScript::IsNormalOhMan(m_Class, famous);
}

void OhManSkeleton::SetSkin(const std::string& skinName) {
  puppet.SetSkin(skinName);
  puppet.Switch(currentAnim);
}

// Two views serve four directions: right and up shows the back, right and down the mirrored front,
// and left the plain front either way. currentAnim is updated before SetSkin, which hands it to
// the puppet.
void OhManSkeleton::TurnFacing(bool isRight, bool isUp) {
  isFacingRight = isRight && isUp;
  puppet.flipX = isRight && !isUp;
  if (byFacing_) currentAnim = (*byFacing_)[isFacingRight];
  // An id of 0 has no entry in famousToSkin and falls back to the class. Famous visitor 4 seen
  // from behind gets "Germanyflight-1".
  const std::string skin =
      OhManManager::famousToSkin.Find(famous).value_or(OhManManager::classToSkin.At(m_Class));
  SetSkin(isFacingRight ? skin + OhManManager::kBackSkinSuffix : skin);
}

void OhManSkeleton::SetSortingOrder(int order) {
  puppet.sortingOrder = order;
}

void OhManSkeleton::StartIdleAnim() {
  StartClip(idleAnimName, true, 1);
}

void OhManSkeleton::StartWalkAnim(float pace) {
  StartClip(walkAnimName, true, pace);
}

void OhManSkeleton::StartRunAnim(float pace) {
  StartClip(runAnimName, true, pace);
}

void OhManSkeleton::StartJumpAnim() {
  StartClip(jumpAnimName, false, 1);
}

void OhManSkeleton::StartKanAnim() {
  StartClip(kanAnimName, true, 1);
}

void OhManSkeleton::StartHHTAnim() {
  StartClip(HHTAnimName);
}

void OhManSkeleton::StartBBCAnim() {
  StartClip(BBCAnimName);
}

void OhManSkeleton::StartYYYAnim() {
  StartClip(YYYAnimName);
}

void OhManSkeleton::StartClip(const Views& views, bool loop, float pace) {
  byFacing_ = &views;
  Play(views[isFacingRight], loop, pace);
}

void OhManSkeleton::StartClip(const std::string& clip) {
  byFacing_ = nullptr;
  Play(clip, true, 1);
}

void OhManSkeleton::Play(std::string_view clip, bool loop, float pace) {
  // This is a view and not a copy, so `clip` must be one of the name members, never a temporary
  // string.
  currentAnim = clip;
  puppet.speed = pace;
  puppet.Play(clip, loop);
}

void OhManSkeleton::AddCompleteDelegate(AnimCompleteDelegate& delegate) {
  // A delegate that is already registered is left as it is, so its handler is not added twice.
  if (delegate.id == 0) delegate.id = puppet.onComplete.Add(delegate.handler);
}

void OhManSkeleton::RemoveCompleteDelegate(AnimCompleteDelegate& delegate) {
  puppet.onComplete.Remove(std::exchange(delegate.id, 0));
}

void OhManSkeleton::ChangeTintColor(Color tint) {
  puppet.color = tint;
}

void OhManSkeleton::FadeToTransparent(float duration) {
  ChangeTintColor(kWhite);
  tween::Fade(puppet, 0, duration);
}

}  // namespace orv
