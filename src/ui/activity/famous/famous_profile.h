#pragma once

#include "engine/base/math.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// What both of the famous visitors' pop-outs tell of a guest: figure, name, ability and story.
struct FamousProfile {
  Text* nameTxt = nullptr;
  Image* famousImg = nullptr;
  Text* funcTxt = nullptr;
  Text* storyTxt = nullptr;

  // The guest on a podium, with their feet at that point of the parent. Returns the node that holds both.
  Node& BuildFigure(Node& parent, Vec2 feet);
  void Show(int famousID) const;
};

}  // namespace orv
