/*
 * Finds sprites, clips and prefabs by the path "folder/name", at once or a frame later. Sprites
 * and clips come from the engine's own lookups, prefabs from a map that RegisterPrefab fills, so a
 * prefab must be registered before it is loaded. The asynchronous form runs the same lookup inside
 * a routine, whose handle is kept so that CancelPendingLoads can stop it.
 */
#include "core/resources/resource_manager.h"

#include <map>

#include "core/log.h"
#include "core/text/localized_elements.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/motion/routine.h"
#include "engine/render/sprite.h"

namespace orv::ResourceManager {
namespace {

struct Resources {
  // Other entries can be added without moving an existing one, so pointers handed out by Find stay
  // valid. Registering the same name again replaces the template behind such a pointer.
  std::map<std::string, Prefab> prefabs;  // by full path
  std::vector<RoutineHandle> pendingLoads;
};

std::string Join(std::string_view path, std::string_view fileName) {
  return Format("{}/{}", path, fileName);
}

template <class T>
const T* Find(const std::string& path) {
  if constexpr (std::is_same_v<T, Sprite>) {
    // A picture loaded by name lands on images of every kind (a series' box is an item's icon too), so its
    // language is chosen here rather than by each image.
    return LocalizedImg::InLanguage(FindSprite(path));
  } else if constexpr (std::is_same_v<T, AudioClip>) {
    return FindClip(path);
  } else {
    const auto& prefabs = Service<Resources>().prefabs;
    const auto found = prefabs.find(path);
    return found == prefabs.end() ? nullptr : &found->second;
  }
}

// The path and name are taken by value because the routine outlives the call, and a view could
// point to text that is gone by the next frame.
template <class T>
Routine LoadByAsync(std::string path, std::string fileName, std::function<void(const T*)> act) {
  co_await NextFrame();
  const T* asset = LoadFromResource<T>(path, fileName);
  if (act) act(asset);
}

}  // namespace

// The keys all begin with "Prefabs/", so a prefab asked for under another kind's folder is not
// found.
void RegisterPrefab(std::string_view name, Prefab prefab) {
  Service<Resources>().prefabs[Join(resourcePath.At(LoadedResourceType::Prefab), name)] = std::move(prefab);
}

template <class T>
const T* LoadFromResource(std::string_view path, std::string_view fileName) {
  const std::string fullPath = Join(path, fileName);
  const T* asset = Find<T>(fullPath);
  if (!asset) LogError(fullPath + "是无效路径");
  return asset;
}

template <class T>
void LoadFromResourceAsync(std::string_view path, std::string_view fileName,
                           std::function<void(const T*)> act) {
  auto& pending = Service<Resources>().pendingLoads;
  // Handles of finished loads are swept out at each new request, which keeps the list from growing
  // for as long as the engine runs.
  std::erase_if(pending, [](const RoutineHandle& load) { return !load.Running(); });
  auto& scheduler = Service<RoutineScheduler>();
  pending.push_back(
      scheduler.Adopt(LoadByAsync<T>(std::string(path), std::string(fileName), std::move(act))));
  // The handle is already in the list when the routine starts. Its first step is to wait a frame,
  // so `act` can't ask for another load and move the list while back() is in use.
  scheduler.RunNow(pending.back());
}

void CancelPendingLoads() {
  // The list is emptied before the first Stop, so whatever stopping sets off can't alter the
  // handles being walked.
  for (RoutineHandle& load : std::exchange(Service<Resources>().pendingLoads, {})) load.Stop();
}

// The template bodies are in this file, so callers elsewhere can link only to the types
// instantiated here. A further asset type needs its own pair of lines.
template const Sprite* LoadFromResource(std::string_view, std::string_view);
template const AudioClip* LoadFromResource(std::string_view, std::string_view);
template const Prefab* LoadFromResource(std::string_view, std::string_view);
template void LoadFromResourceAsync(std::string_view, std::string_view, std::function<void(const Sprite*)>);
template void LoadFromResourceAsync(std::string_view, std::string_view,
                                    std::function<void(const AudioClip*)>);
template void LoadFromResourceAsync(std::string_view, std::string_view, std::function<void(const Prefab*)>);

}  // namespace orv::ResourceManager
