/*
 * Lends out effects from one pool per name and takes them back when they end. CreateVFX obtains an
 * idle or new effect, places it, activates its node and only then plays it. A timer, an animation
 * event or the owner later leads to CollectVFX, which uses the node's active flag to tell a
 * running effect from a pooled one.
 */
#include "core/effects/vfx_manager.h"

#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace orv {

void VFXController::Init(VFXManager& manager) {
  manager_ = manager;
  vfxAnimator = GetNode().Get<Animator>();
  particle = GetNode().Get<Particles>();
}

void VFXController::ShowVFX() {
  if (vfxAnimator) vfxAnimator->SetTrigger("Play");
  if (!particle) return;
  particle->Play();
  // Stops the timer of an earlier showing, which would otherwise collect the replayed effect too
  // soon.
  tween::Kill(*this);
  // A tween, as it runs on when the window above the effect is hidden.
  if (!particle->style.loop) tween::After(*this, particle->TotalDuration(), [this] { CollectVFX(); });
}

void VFXController::CollectVFX() {
  if (manager_) manager_->CollectVFX(*this);
}

void VFXManager::Init() {
  Listen(EventCode::ShowVfx, [this](const VfxArgs& args) {
    if (args.parentTrans) {
      CreateVFX(*args.parentTrans, args.vfxName);
    } else {
      CreateVFX(args.pos, args.vfxName);
    }
  });
}

VFXController* VFXManager::Obtain(VFXName name) {
  // The template map decides what counts as a park effect, not the name's ending.
  const auto& prefabs = InWorld(name) ? vfxPrefabs : vfxPrefabs_UI;
  const auto prefab = prefabs.find(name);
  if (prefab == prefabs.end()) return nullptr;
  // A pooled interface effect goes with its last parent.
  for (auto& pool = vfxPools[name]; !pool.empty();) {
    VFXController* idle = pool.front().Get();
    pool.pop_front();
    // An idle effect that is destroyed or about to be is dropped, and the loop tries the next.
    if (idle && !idle->GetNode().Doomed()) return idle;
  }
  auto& made = prefab->second(GetNode()).GetOrAdd<VFXController>();
  made.Init(*this);
  made.vFXName = name;
  return &made;
}

VFXController* VFXManager::CreateVFX(Node& parent, VFXName name) {
  VFXController* vfx = Obtain(name);
  if (!vfx) return nullptr;
  Node& node = vfx->GetNode();
  node.SetParent(parent, !InWorld(name));
  if (InWorld(name)) node.scale = {1, 1};
  node.SetLocalPosition({0, 0});
  node.SetActive(true);
  vfx->ShowVFX();
  return vfx;
}

VFXController* VFXManager::CreateVFX(Vec2 pos, VFXName name) {
  VFXController* vfx = Obtain(name);
  if (!vfx) return nullptr;
  Node& node = vfx->GetNode();
  if (InWorld(name)) node.scale = {1, 1};
  node.SetWorldPosition(pos);
  node.SetActive(true);
  vfx->ShowVFX();
  return vfx;
}

void VFXManager::CollectVFX(VFXController& vfx) {
  Node& node = vfx.GetNode();
  if (!node.ActiveSelf()) return;  // already in its pool
  // Deactivating comes before pooling, so a repeated call returns above and cannot put the effect
  // in the pool twice.
  node.SetActive(false);
  tween::Kill(vfx);
  vfxPools[vfx.vFXName].emplace_back(vfx);
  // A park effect moves back under the manager, so it outlives the parent it was shown on.
  if (InWorld(vfx.vFXName)) node.SetParent(GetNode(), false);
}

}  // namespace orv
