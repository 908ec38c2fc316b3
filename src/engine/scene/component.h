#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/motion/routine.h"

namespace orv {

class Graphic;
class Node;
struct DrawContext;

// A piece of behaviour or looks, owned by a node. It is live while it is enabled and its node is shown.
class Component : public Object {
 public:
  ~Component() override;

  // Not yet in the constructor: build children in OnAttach.
  Node& GetNode() const { return *node_; }

  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  bool Live() const { return live_; }

  // Runs the routine to its first wait. It stops when the node is hidden, and does not start on a hidden one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  virtual void OnAttach() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Once, before its first update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}

  // Layout runs down the tree to hand out room, then up it to measure and arrange.
  virtual void PrepareLayout() {}
  virtual void Layout() {}
  virtual std::optional<Vec2> PreferredSize() { return std::nullopt; }

  // Changes how this node and all below it are drawn.
  virtual void Inherit(DrawContext&) const {}
  virtual Graphic* AsGraphic() { return nullptr; }
  // Whether a press at this point of the node lands on it, and whether one may reach it or its children at
  // all.
  virtual bool TakesHit(Vec2 /*local*/) const { return false; }
  virtual bool LetsHitIn(Vec2 /*local*/) const { return true; }

 private:
  friend class Node;
  friend class Scene;

  // The per-frame calls that a class overrides: the scene skips the others.
  struct Steps {
    bool update = false, lateUpdate = false, layout = false;
  };

  template <class T>
  static constexpr Steps StepsOf() {
    using Inherited = void (Component::*)();
    constexpr bool noUpdate = requires {
      requires std::same_as<decltype(&T::Update), Inherited>;
    };
    constexpr bool noLateUpdate = requires {
      requires std::same_as<decltype(&T::LateUpdate), Inherited>;
    };
    constexpr bool noPrepare = requires {
      requires std::same_as<decltype(&T::PrepareLayout), Inherited>;
    };
    constexpr bool noLayout = requires {
      requires std::same_as<decltype(&T::Layout), Inherited>;
    };
    return {!noUpdate, !noLateUpdate, !noPrepare || !noLayout};
  }

  void RefreshLive();

  Node* node_ = nullptr;
  std::vector<RoutineHandle> routines_;
  Steps steps_;
  bool enabled_ = true;
  bool live_ = false;
  bool started_ = false;
};

}  // namespace orv
