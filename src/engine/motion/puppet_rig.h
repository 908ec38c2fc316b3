#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/motion/curve.h"

namespace orv {

struct Sprite;

// The joints, skins and clips that all puppets of one kind share. Measures are design pixels, y up.
struct PuppetRig {
  enum Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, kChannels };

  struct Part {
    std::string name;
    int parent = -1;
    Vec2 at{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
  };

  struct Clip {
    float length = 0;
    std::vector<std::array<Curve, kChannels>> tracks;  // by part
  };

  using Skin = std::vector<const Sprite*>;  // by part; null for a bare joint

  std::vector<Part> parts;     // back to front
  std::vector<int> poseOrder;  // parents before their children
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Clip, std::less<>> clips;

  // Throws std::runtime_error naming `source` and the fault.
  static std::shared_ptr<const PuppetRig> Parse(std::string_view json, std::string_view source);
  // The baked rig of that name, read on first use.
  static std::shared_ptr<const PuppetRig> Load(const std::string& name);
};

}  // namespace orv
