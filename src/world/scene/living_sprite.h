#pragma once

#include "engine/scene/sprite_renderer.h"

namespace orv {

class LayoutEntry;

// How something that stands still stirs. All of it is worked out from the clock as it is drawn.
struct Stir {
  float period = 4;   // seconds
  float sway = 0;     // how far the top leans, as a share of its height
  float breath = 0;   // how much taller it gets
  Vec2 wander{0, 0};  // how far it drifts to and fro, in park units; it faces the way it goes

  static Stir Read(const LayoutEntry& layout);
};

// A picture that leans in the wind, breathes or paddles about, each in step with a breeze that crosses the
// park. It costs nothing between draws.
class LivingSprite : public SpriteRenderer {
 public:
  LivingSprite(const Sprite* picture, const Stir& stir) : SpriteRenderer(picture), stir_(stir) {}

  void OnAttach() override;
  void Draw(const DrawContext& context) override;

 private:
  Stir stir_;
  float phase_ = 0;
};

}  // namespace orv
