#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/graphic.h"

namespace orv {

// A promise that the nodes below it paint the whole screen opaque. Unless they are being faded, whatever was
// queued behind them is dropped, so that the park is not drawn under a full page.
class Occluder : public Graphic {
 public:
  void Draw(const DrawContext& context) override {
    if (context.tint.a >= 1) context.list->DropQueued();
  }
};

}  // namespace orv
