#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/scene/component.h"

namespace orv {

// A component whose live instances can be listed without a walk of the tree.
template <class T, class Base = Component>
class Rostered : public Base {
 public:
  // In the order they became live.
  static const std::vector<T*>& All() { return Service<Roster>().members; }

  void OnEnable() override { Service<Roster>().members.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(Service<Roster>().members, static_cast<T*>(this)); }

 private:
  struct Roster {
    std::vector<T*> members;
  };
};

}  // namespace orv
