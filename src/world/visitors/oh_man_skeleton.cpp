#include "world/visitors/oh_man_skeleton.h"

#include "engine/motion/tween.h"
#include "state/rules/pickers.h"
#include "world/scene/pieces.h"
#include "world/visitors/oh_man_manager.h"

namespace orv {

using enum OhManAnimationStat;

void OhManSkeleton::ReadClips(const LayoutEntry& clips) {
  using Named = std::pair<OhManAnimationStat, const char*>;
  for (const auto& [stat, key] :
       {Named{Idle, "idle"}, {Walk, "walk"}, {Run, "run"}, {Jump, "jump"}, {Kan, "look"}}) {
    const std::vector<LayoutEntry> views = clips[key].Items(2);
    clips_[stat] = {ClipOf(puppet, views[0]), ClipOf(puppet, views[1])};
  }
  for (const auto& [stat, key] : {Named{HHT, "Deco_HHT"}, {BBC, "Deco_BBC"}, {YYY, "Deco_YYY"}}) {
    clips_[stat].fill(ClipOf(puppet, clips[key]));
  }
}

void OhManSkeleton::SetClass(OHManClass ohManClass) {
  m_Class = ohManClass;
  famous = 0;
}

bool OhManSkeleton::IsNormal() const {
  return FunctionScript::IsNormalOhMan(m_Class, famous);
}

void OhManSkeleton::TurnFacing(bool isRight, bool isUp) {
  isFacingRight = isRight && isUp;
  puppet.flipX = isRight && !isUp;
  const std::string skin =
      OhManManager::famousToSkin.Find(famous).value_or(OhManManager::classToSkin.At(m_Class));
  puppet.SetSkin(isFacingRight ? skin + OhManManager::kBackSkinSuffix : skin);
  puppet.Switch(ClipName());
}

void OhManSkeleton::StartAnim(OhManAnimationStat stat, float pace) {
  playing_ = stat;
  puppet.speed = stat == Walk || stat == Run ? pace : 1;
  puppet.Play(ClipName(), stat != Jump);
}

void OhManSkeleton::ChangeTintColor(Color tint) {
  puppet.color = tint;
}

void OhManSkeleton::FadeToTransparent(float duration) {
  ChangeTintColor(kWhite);
  tween::Fade(puppet, 0, duration);
}

}  // namespace orv
