/*
 * Keeps one table of clips by name, filled from the packaged index when the table is constructed.
 * Lookups hand out addresses of the map's values, which a std::map leaves in place while other
 * clips are added.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/engine.h"
#include "engine/platform/folders.h"
#include "engine/platform/json_file.h"

namespace orv {
namespace {

struct ClipLibrary {
  ClipLibrary() {
    ReadJsonFile(PackagedPath("sounds.json"), [this](const nlohmann::json& index) {
      for (const auto& [name, length] : index.items()) clips[name] = {name, length.get<float>()};
    });
  }

  std::map<std::string, AudioClip, std::less<>> clips;
};

}  // namespace

const AudioClip* FindClip(std::string_view name) {
  const auto& clips = Service<ClipLibrary>().clips;
  const auto found = clips.find(name);
  return found == clips.end() ? nullptr : &found->second;
}

const AudioClip& AddClip(std::string name, float length) {
  // Adding a name that is already there overwrites its clip in place, so pointers handed out
  // earlier see the new length. The key is copied here, before `name` is moved.
  AudioClip& clip = Service<ClipLibrary>().clips[name];
  clip = {std::move(name), length};
  return clip;
}

}  // namespace orv
