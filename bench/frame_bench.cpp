// The processor's share of a frame: stepping the scene and turning it into batches.

#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "engine/base/dice.h"
#include "engine/base/format.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/widgets/text.h"

namespace orv {
namespace {

constexpr Vec2 kHalfView{2.7f, 4.9f};

// Bounces about inside the view, and is sorted by its height as a visitor is.
class Wanderer : public SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;

  void Update() override {
    Vec2& position = GetNode().position;
    position += velocity_ * Time().delta;
    // The position is not pulled back to the edge: with steps of equal length, the first step
    // after the flip undoes the overshoot, so one flip is enough.
    for (const int axis : {0, 1}) {
      if (std::abs(position[axis]) > kHalfView[axis]) velocity_[axis] = -velocity_[axis];
    }
    // The factor is negative, so a sprite lower in the view gets the larger order. The order
    // changes as the sprites move, which keeps the sorting at work in every measured frame.
    sortingOrder = static_cast<int>(position.y * -kPixelsPerWorldUnit);
  }

 private:
  Vec2 velocity_ = Direction(Random().Range(0.0f, 360.0f));
};

Vec2 Anywhere(Vec2 reach) {
  return {Random().Range(-reach.x, reach.x), Random().Range(-reach.y, reach.y)};
}

void MovingSprites(benchmark::State& state) {
  // Comes before everything else, since the sprite library, the scene and MeasureFrames all work
  // on the present engine.
  const Engine engine;
  const Sprite& sprite = Service<SpriteLibrary>().Add("square", Rect::Around({0, 0}, {64, 64}));
  Node& root = TheScene().Root();
  root.AddChild("Camera").Add<Camera>();
  for (int64_t i = 0; i < state.range(0); ++i)
    root.AddChild("Sprite").At(Anywhere(kHalfView)).Add<Wanderer>(&sprite);
  MeasureFrames(state);
}
BENCHMARK(MovingSprites)->Arg(2'000)->Arg(5'000)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

void OutlinedLabels(benchmark::State& state) {
  const Engine engine;
  Node& canvas = TheScene().Root().AddChild("Canvas");
  canvas.Add<Canvas>();
  for (int64_t i = 0; i < state.range(0); ++i) {
    // The number differs from label to label, so no two texts are the same and each has to be laid
    // out for itself.
    canvas.AddChild("Label")
        .At(Anywhere(Screen::kDesign * 0.4f))
        .Add<Text>(Format("盲盒券 <color=yellow>{}</color>", i), TextStyle{.outline = 4, .drop = 2});
  }
  MeasureFrames(state);
}
BENCHMARK(OutlinedLabels)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
