#pragma once

#include <string_view>

namespace orv {

// What the renderer keeps from frame to frame. Each gives the pixels that drawing the frame whole would, and
// each can be left out to show what it saves; without all three, every frame is drawn whole.
struct Keeping {
  bool still = true;  // a picture of the quads that frames begin with alike
  bool light = true;  // the pictures of the light, while it stays
  bool frame = true;  // the last frame, drawn again in its changed cells only

  // Leaves out those named: still, light and frame joined by commas, or all. Throws on another name.
  static Keeping Without(std::string_view names);
};

}  // namespace orv
