#include "engine/render/draw_list.h"

namespace orv {

void DrawList::Begin(Vec2 screenSize) {
  screen_ = clip_ = {{0, 0}, screenSize};
  quads_.clear();
  batches_.clear();
}

void DrawList::BeginLight(Color ambient) {
  batches_.push_back({Batch::Kind::Light, {}, screen_, ambient, quads_.size(), 0});
}

}  // namespace orv
