#pragma once

#include <deque>
#include <map>

#include "core/events/mono_base.h"
#include "core/resources/resource_manager.h"

namespace orv {

class Animator;
class Particles;
class VFXManager;

// The root of one effect. It fires the "Play" trigger of its node's Animator and plays its node's Particles.
// Particles that do not loop end the effect; otherwise its owner, or an event of its animation, must.
class VFXController : public Component {
 public:
  VFXName vFXName = VFXName::BalloonBoom;

  void Init(VFXManager& manager);
  void ShowVFX();
  // Ends the effect and gives it back to its pool.
  void CollectVFX();

 private:
  Ref<VFXManager> manager_;
  Animator* vfxAnimator = nullptr;
  Particles* particle = nullptr;
};

// Shows pooled effects by name, on request or on the ShowVfx event.
class VFXManager : public MonoBase {
 public:
  // The park and the interface put their templates here. One that needs its VFXController adds it itself.
  std::map<VFXName, Prefab> vfxPrefabs;
  std::map<VFXName, Prefab> vfxPrefabs_UI;

  void Init() override;

  // Both give null for a name without a template.
  VFXController* CreateVFX(Node& parent, VFXName name);
  VFXController* CreateVFX(Vec2 pos, VFXName name);
  void CollectVFX(VFXController& vfx);

 private:
  VFXController* Obtain(VFXName name);
  bool InWorld(VFXName name) const { return vfxPrefabs.contains(name); }

  std::map<VFXName, std::deque<Ref<VFXController>>> vfxPools;
};

}  // namespace orv
