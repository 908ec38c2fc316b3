#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/resources/loaded_resource_type.h"

namespace orv {

class Node;
struct AudioClip;
struct Sprite;

// An object template: builds a new copy under `parent` and returns its root.
using Prefab = std::function<Node&(Node& parent)>;

// Assets by kind and name. T is Sprite, AudioClip or Prefab. A missing asset is logged and gives null; one
// that is found lasts as long as the engine.
namespace ResourceManager {

// Templates are code, so the layer that owns one registers it before it is asked for.
void RegisterPrefab(std::string_view name, Prefab prefab);

template <class T>
const T* LoadFromResource(std::string_view path, std::string_view fileName);

template <class T>
const T* LoadFromResource(LoadedResourceType resourceType, std::string_view fileName) {
  return LoadFromResource<T>(resourcePath.At(resourceType), fileName);
}

inline const Sprite* LoadSprite(LoadedResourceType resourceType, std::string_view fileName) {
  return LoadFromResource<Sprite>(resourceType, fileName);
}

// Answers on a later frame, whether or not the caller still lives. `act` may be empty.
template <class T>
void LoadFromResourceAsync(std::string_view path, std::string_view fileName,
                           std::function<void(const T*)> act);

template <class T>
void LoadFromResourceAsync(LoadedResourceType resourceType, std::string_view fileName,
                           std::function<void(const T*)> act) {
  LoadFromResourceAsync<T>(resourcePath.At(resourceType), fileName, std::move(act));
}

// Drops the asynchronous loads not yet answered, as a scene load does.
void CancelPendingLoads();

}  // namespace ResourceManager
}  // namespace orv
