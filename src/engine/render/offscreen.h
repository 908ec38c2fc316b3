#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/keeping.h"

namespace orv {

// The real renderer without a display, for screenshots and tests. It must outlive the Engine whose textures
// it draws.
class Offscreen {
 public:
  explicit Offscreen(Vec2 size);
  ~Offscreen();

  void Keep(const Keeping& keeping);
  void Draw(const DrawList& list);
  // The largest difference in a channel of a pixel between two drawings, and where it lies, from the top
  // left.
  struct Difference {
    int most = 0;
    int x = 0;
    int y = 0;
  };
  // Draws as Draw does, then once more whole, leaving alone what the renderer keeps, and compares the two.
  // The last drawing is then the first, and SaveWholePng writes the second.
  Difference DrawChecked(const DrawList& list);
  void SaveWholePng(const std::string& file) const;
  // Both read the last drawing.
  Color PixelAt(Vec2 pixel) const;
  void SavePng(const std::string& file) const;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace orv
