#pragma once

#include <string>
#include <string_view>

namespace orv {

// A baked sound, named like "Sound/sfx_1" or "Music/阳光游园".
struct AudioClip {
  std::string name;
  float length = 0;  // seconds
};

// The clip of that name, or null. The pointer lasts as long as the engine; its samples load when played.
const AudioClip* FindClip(std::string_view name);
// Adds a clip that has a length but no samples.
const AudioClip& AddClip(std::string name, float length);

}  // namespace orv
