#pragma once

#include <string>

#include "engine/base/math.h"

namespace orv {

class Texture;

// A picture that is only a fan of equal wedges round its pivot, the first pointing up, like
// rays: each is `length` long from the centre and `halfWidth` wide either side at its end.
struct Spokes {
  int count = 0;
  float halfWidth = 0;
  float length = 0;
};

// One baked picture. Its measures are design pixels around its pivot, y up.
struct Sprite {
  std::string name;
  Rect box;      // the frame it was drawn in
  Rect ink;      // the part of the frame that is not transparent
  Insets slice;  // nine-slice borders; all zero for an ordinary picture
  Texture* page = nullptr;
  Rect uv;        // where `ink` lies on the page: `uv.min` goes with `ink.min`
  Spokes spokes;  // none unless all its ink lies in them

  Vec2 Size() const { return box.Size(); }
  bool Sliced() const { return slice.Total() != Vec2(0, 0); }
};

// The picture of that name, or null. The pointer lasts as long as the engine; its pixels load when drawn.
const Sprite* FindSprite(std::string_view name);

}  // namespace orv
