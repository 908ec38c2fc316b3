/*
 * Supplies the pictures and motion for rides whose queue and payment AnimationDeco runs. Offsets
 * decide whether a rider appears before or behind each part.
 */
#include "world/facilities/rides.h"

#include "world/scene/pieces.h"

namespace orv {

void Deco_HHT::Build(const LayoutEntry& layout) {
  AnimationDeco::Build(layout);
  decoSprite = &AddSprite("Sprite", 0);
  // The rider has offset 1, between the sprite at 0 and this cover at 2.
  decoCover = &AddSprite("Cover", 2);
}

void Deco_HHT::SetSkin(const std::string& skinName) {
  decoSprite->sprite = ResourceManager::LoadSprite(LoadedResourceType::Decoration, skinName);
  decoCover->sprite = ResourceManager::LoadSprite(LoadedResourceType::Decoration, skinName + "_Cover");
}

void MovingRide::Build(const LayoutEntry& layout) {
  AnimationDeco::Build(layout);
  puppet_ = &AddPuppet(layout, puppetOffset_);
  // AddPuppet has already started the idle clip, so its name can be read back here.
  idleAnim = puppet_->Clip();
  wanAnim = ClipOf(*puppet_, layout["wanAnim"]);
}

void MovingRide::SetSkin(const std::string& skinName) {
  puppet_->SetSkin(skinName);
}

void MovingRide::ShowInUse(bool inUse) {
  puppet_->Play(inUse ? wanAnim : idleAnim, true);
}

}  // namespace orv
