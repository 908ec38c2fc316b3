/*
 * Turns a puppet's JSON file into a rig and keeps it by name for later puppets. Parts are read
 * first, because skins and clips are stored by part index and their names are resolved against
 * that list. Values are converted to y up and anticlockwise turns on the way in, so the players
 * need no conversion. A fault at any depth is thrown as an exception, and Parse adds the source to
 * its message.
 */
#include "engine/motion/puppet_rig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/sprite.h"

namespace orv {
namespace {

using Json = nlohmann::json;
using Words = std::map<std::string, std::string>;

// The library holds a share of each rig, so a rig stays loaded when its last puppet goes.
struct RigLibrary {
  std::map<std::string, std::shared_ptr<const PuppetRig>> rigs;
};

// The files are written in the drawings' space: y down, turns clockwise.
struct ChannelName {
  std::string_view name;
  PuppetRig::Channel channel;
  // Multiplies the value of each key: a y of 12 in the file becomes -12, and a rotation of 30
  // becomes -30.
  float sign;
};
constexpr std::array<ChannelName, PuppetRig::kChannels> kChannelNames = {{
    {"x", PuppetRig::X, 1},
    {"y", PuppetRig::Y, -1},
    {"rotation", PuppetRig::Rotation, -1},
    {"scaleX", PuppetRig::ScaleX, 1},
    {"scaleY", PuppetRig::ScaleY, 1},
    {"alpha", PuppetRig::Alpha, 1},
}};

// Serves both parts and channels, as either has a `name`. An unknown name throws, so a misspelt
// one fails the whole rig instead of being dropped.
template <class List>
int IndexOf(const List& list, const std::string& name, std::string_view kind) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.name == name; });
  if (found == list.end()) throw std::runtime_error(Format("there is no {} \"{}\"", kind, name));
  return static_cast<int>(found - list.begin());
}

Vec2 Pair(const Json& object, const char* key, Vec2 fallback) {
  if (!object.contains(key)) return fallback;
  return {object[key].at(0).get<float>(), object[key].at(1).get<float>()};
}

int Depth(const PuppetRig& rig, int part) {
  int depth = 0;
  for (int i = rig.parts[part].parent; i >= 0; i = rig.parts[i].parent) {
    // Among n parts a chain has at most n - 1 ancestors, so a count above n can only come from a
    // cycle, which would keep this walk going forever.
    if (++depth > std::ssize(rig.parts)) throw std::runtime_error(rig.parts[i].name + " hangs from itself");
  }
  return depth;
}

void ReadParts(const Json& parts, PuppetRig& rig) {
  for (const Json& part : parts) {
    rig.parts.push_back({.name = part.at("name").get<std::string>(),
                         .at = Pair(part, "at", {0, 0}) * Vec2(1, -1),
                         .rotation = -part.value("rotation", 0.0f),
                         .scale = Pair(part, "scale", {1, 1})});
  }
  // A second pass, since a part may name a parent that is listed after it.
  for (size_t i = 0; i < rig.parts.size(); ++i) {
    if (parts[i].contains("parent")) rig.parts[i].parent = IndexOf(rig.parts, parts[i]["parent"], "part");
  }
  // Sorted by number of ancestors, which puts parents first. For hand, arm and body, each hanging
  // from the next, the depths are 2, 1 and 0 and the pose order is body, arm, hand; `parts` itself
  // keeps the painting order.
  std::multimap<int, int> byDepth;
  for (int i = 0; i < std::ssize(rig.parts); ++i) byDepth.emplace(Depth(rig, i), i);
  for (const auto& [depth, part] : byDepth) rig.poseOrder.push_back(part);
}

// Fills the words into each pattern and takes the first that names a sprite: with skin "red" and
// part "arm", "{skin}/{part}" becomes "red/arm". Null, when none fits, makes a bare joint.
const Sprite* FirstSprite(const Json& patterns, const Words& words) {
  for (std::string name : patterns) {
    for (const auto& [word, value] : words) {
      const std::string mark = "{" + word + "}";
      // Goes on behind the inserted text, or a value containing its own mark would be replaced
      // without end.
      for (size_t at = 0; (at = name.find(mark, at)) != std::string::npos; at += value.size()) {
        name.replace(at, mark.size(), value);
      }
    }
    if (const Sprite* sprite = FindSprite(name)) return sprite;
  }
  return nullptr;
}

PuppetRig::Skin ReadSkin(const Json& file, const std::string& name, Words words) {
  // `emplace` leaves an existing entry alone, so a skin that defines "skin" itself keeps its own
  // word.
  words.emplace("skin", name);
  PuppetRig::Skin skin;
  for (const Json& part : file.at("parts")) {
    words["part"] = part.value("sprite", part.at("name").get<std::string>());
    skin.push_back(FirstSprite(file.at("sprites"), words));
  }
  return skin;
}

PuppetRig::Clip ReadClip(const Json& source, const std::string& name, const PuppetRig& rig) {
  PuppetRig::Clip clip{source.at("length").get<float>()};
  // Puppet divides by the length in Switch and subtracts it repeatedly in Update, where a length
  // of 0 would never finish.
  if (clip.length <= 0) throw std::runtime_error(Format("clip \"{}\" has no length", name));
  // Every part gets its tracks, even without keys, because Puppet looks them up by part index.
  clip.tracks.resize(rig.parts.size());
  const Ease ease = source.value("linear", false) ? Ease::Linear : Ease::InOutSine;
  for (const auto& [part, channels] : source.at("tracks").items()) {
    for (const auto& [channel, keys] : channels.items()) {
      const ChannelName& known = kChannelNames[IndexOf(kChannelNames, channel, "channel")];
      // Keys are appended in the file's order, which Sample takes to be the order of time.
      Curve& curve = clip.tracks[IndexOf(rig.parts, part, "part")][known.channel];
      for (const Json& key : keys)
        curve.push_back({key.at(0).get<float>(), key.at(1).get<float>() * known.sign, ease});
    }
  }
  return clip;
}

}  // namespace

std::shared_ptr<const PuppetRig> PuppetRig::Parse(std::string_view json, std::string_view source) try {
  const Json file = Json::parse(json);
  auto rig = std::make_shared<PuppetRig>();
  ReadParts(file.at("parts"), *rig);
  for (const auto& [name, words] : file.at("skins").items()) rig->skins[name] = ReadSkin(file, name, words);
  for (const auto& [name, clip] : file.at("clips").items()) rig->clips[name] = ReadClip(clip, name, *rig);
  return rig;
} catch (const std::exception& error) {
  throw std::runtime_error(Format("{}: {}", source, error.what()));
}

std::shared_ptr<const PuppetRig> PuppetRig::Load(const std::string& name) {
  // A reference to the library's own entry, filled at the end. If reading throws, the entry stays
  // null and the next Load tries again.
  std::shared_ptr<const PuppetRig>& rig = Service<RigLibrary>().rigs[name];
  if (rig) return rig;
  const std::string path = PackagedPath("puppets/" + name + ".json");
  const std::optional<std::string> json = ReadFile(path);
  if (!json) throw std::runtime_error(path + " is missing");
  return rig = Parse(*json, path);
}

}  // namespace orv
