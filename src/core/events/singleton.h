#pragma once

#include <string_view>

#include "core/events/mono_base.h"
#include "engine/scene/scene.h"

namespace orv {

// An empty node for a singleton that nobody has placed.
Node& MakeSingletonNode(std::string_view className);

// A manager of which there is one for the whole run: its node survives scene loads, and a second copy
// destroys its own. T declares `static constexpr char kClassName[]`, and calls this OnAttach first if it has
// its own.
template <class T>
class Singleton : public MonoBase {
 public:
  // Made on first use.
  static T& Instance() {
    T* existing = Existing();
    return existing ? *existing : MakeSingletonNode(T::kClassName).template Add<T>();
  }

  static T* Existing() { return Service<Slot>().m_instance.Get(); }

  void OnAttach() override {
    if (Existing()) return GetNode().Destroy();
    Service<Slot>().m_instance = static_cast<T*>(this);
    Node& persistent = TheScene().Persistent();
    if (!GetNode().IsWithin(persistent)) GetNode().SetParent(persistent, false);
  }

 private:
  struct Slot {
    Ref<T> m_instance;
  };
};

}  // namespace orv
