#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"

namespace orv {

// The real renderer without a display, for screenshots and tests. It must outlive the Engine whose textures
// it draws.
class Offscreen {
 public:
  explicit Offscreen(Vec2 size);
  ~Offscreen();

  void Draw(const DrawList& list);
  // Both read the last drawing.
  Color PixelAt(Vec2 pixel) const;
  void SavePng(const std::string& file) const;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace orv
