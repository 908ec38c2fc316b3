#pragma once

#include "engine/widgets/image.h"

namespace orv {

// An image that can show its picture as a dim shape, for an item not yet owned.
class ImageExtent : public Image {
 public:
  using Image::Image;

  bool toggleTint = false;
  Color tint = Color::Hex(0x4A3A52, 0.45f);

  void Draw(const DrawContext& context) override {
    DrawContext tinted = context;
    if (toggleTint) {
      tinted.tint = context.tint * tint;
      tinted.grey = true;
    }
    Image::Draw(tinted);
  }
};

}  // namespace orv
