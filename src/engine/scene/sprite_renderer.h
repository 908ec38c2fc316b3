#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/graphic.h"

namespace orv {

// The picture that the code names, or null with an error in the log.
const Sprite* RequireSprite(std::string_view name);

// Draws a picture at its own size, with its pivot on the node.
class SpriteRenderer : public Graphic {
 public:
  explicit SpriteRenderer(const Sprite* picture = nullptr) : sprite(picture) {}
  explicit SpriteRenderer(std::string_view name) : sprite(RequireSprite(name)) {}

  const Sprite* sprite;
  bool flipX = false;
  bool additive = false;

  void Draw(const DrawContext& context) override;
};

}  // namespace orv
