#pragma once

#include <vector>

#include "core/helpers/random_picks.h"
#include "core/resources/resource_manager.h"
#include "engine/scene/node.h"

namespace orv {

// Shows any one of the idle objects and takes it off the list, or makes a new one when none is idle.
template <class T>
T& TakeFromPool(std::vector<T*>& idle, const Prefab& prefab, Node& parent) {
  if (idle.empty()) return *prefab(parent).Get<T>();
  T* taken = AllExtension::GetRandom(idle);
  std::erase(idle, taken);
  taken->GetNode().SetActive(true);
  return *taken;
}

}  // namespace orv
