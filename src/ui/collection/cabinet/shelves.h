#pragma once

#include "engine/scene/graphic.h"

namespace orv {

struct Sprite;

// Lays its node's children out four to a row, and draws a lit shelf under each row.
class Shelves : public Graphic {
 public:
  void OnAttach() override;
  void Draw(const DrawContext& context) override;

 private:
  const Sprite* shelf_ = nullptr;
};

}  // namespace orv
