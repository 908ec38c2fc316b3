#include <gmock/gmock.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/paint.h"
#include "engine/render/top_split.h"
#include "engine/render/upright.h"

namespace orv {
namespace {

const Rect kScreen{{0, 0}, {320, 320}};
const Rect kBar{{0, 0}, {320, 80}};
const Rect kPanel{{60, 140}, {260, 300}};

// A park of moving squares, at dusk with a lamp and a lantern that moves now and then, beneath an interface
// that stays but for a pulsing button on its bar, with a still label over the button, and a veiled window
// with a bobbing arrow on top.
void Frame(DrawList& list, int frame, bool atDusk = false) {
  list.Begin(kScreen.Size());
  PaintRect(list, {}, kScreen, {0.2f, 0.6f, 0.3f});
  SetClip(list, {{0, 0}, {320, 300}});
  for (int mover = 0; mover < 12; ++mover) {
    const Vec2 at(std::fmod(23.0f * mover + 7.0f * frame, 300.0f), 25.0f * mover + 5);
    PaintRect(list, {}, {at, at + Vec2(18, 18)}, {0.9f, 0.5f, 0.1f, 0.8f});
  }
  const Glow glows[] = {{{80, 100}, {40, 40}, {1, 0.9f, 0.6f, 0.8f}},
                        {{200 + 10.0f * float(frame / 40), 220}, {30, 30}, {0.8f, 0.9f, 1, 0.7f}}};
  if (atDusk) PaintLight(list, {0.5f, 0.5f, 0.7f}, glows);
  SetClip(list, kScreen);
  PaintRect(list, {}, kBar, {0.1f, 0.1f, 0.4f, 0.7f});
  const float pulse = 20 + 6 * std::sin(float(frame));
  PaintRect(list, {}, Rect::Around({160, 40}, Vec2(pulse, pulse)), {1, 0.8f, 0.2f});
  PaintRect(list, {}, Rect::Around({160, 40}, {12, 6}), {1, 1, 1, 0.6f});
  PaintRect(list, {}, kScreen, {0, 0, 0, 0.5f});
  PaintRect(list, {}, kPanel, {0.8f, 0.7f, 0.6f});
  const Vec2 arrow(150, 200 + 4 * std::sin(float(frame)));
  PaintRect(list, {}, {arrow, arrow + Vec2(20, 20)}, {0.8f, 0.1f, 0.1f, 0.9f});
}

float PaintedWithin(const DrawList& list, const Rect& area) {
  float painted = 0;
  for (const Quad& quad : list.Quads()) {
    const Rect part = BoundsOf(quad).Intersection(area);
    if (!part.Empty()) painted += part.Width() * part.Height();
  }
  return painted;
}

// Past the first frames, which all change, and while the scene moves on.
constexpr int kSettledFrame = 2 * TopSplit::kMarkedFrames;

TEST(TopSplit, StillQuadsGoAboveAllThatChangesExceptWhereSomethingAboveThemChanges) {
  const Engine engine;
  TopSplit split;
  DrawList list;
  for (int frame = 0; frame <= kSettledFrame; ++frame) {
    Frame(list, frame);
    split.Split(list, 0);
  }
  const DrawList& top = split.Top();
  const DrawList& live = split.Live();
  // Every pixel of every quad is drawn once, in the one or the other.
  EXPECT_NEAR(top.PaintedArea(top.Quads().size()) + live.PaintedArea(live.Quads().size()),
              list.PaintedArea(list.Quads().size()), 1);
  // The moving park is drawn whole each frame, with the ground beneath it.
  EXPECT_EQ(PaintedWithin(top, {{0, 100}, {320, 130}}), 320 * 30);
  EXPECT_NEAR(PaintedWithin(live, {{0, 100}, {320, 130}}), 320 * 30 + 18 * 18, 18 * 18);
  // So are the bar beneath the button and the veil and panel beneath the arrow, in the cells that they
  // reach; the label over the button and the rest of the bar, veil and panel stay.
  const Rect label = Rect::Around({160, 40}, {12, 6});
  const Rect button = Rect::Around({160, 40}, {30, 30});
  EXPECT_EQ(PaintedWithin(top, button), button.Width() * button.Height() + label.Width() * label.Height());
  EXPECT_EQ(PaintedWithin(top, {{150, 194}, {170, 222}}), 0);
  EXPECT_EQ(PaintedWithin(top, kBar),
            2 * kBar.Width() * kBar.Height() - 32 * 48 + label.Width() * label.Height());
  EXPECT_EQ(PaintedWithin(top, kPanel), 2 * (kPanel.Width() * kPanel.Height() - 32 * 32));
  // The veil's: all the screen but the arrow's cells, below, left, right and above them.
  ASSERT_EQ(split.Footprint().size(), 4u);
  EXPECT_EQ(split.Footprint()[1], Rect({0, 192}, {144, 224}));
}

// The pixels are those of drawing every quad in its place, frame after frame, with the top picture kept or
// redrawn: a renderer that has seen none of the earlier frames draws the same.
TEST(Renderer, KeptPicturesGiveThePixelsOfDrawingEveryQuad) {
  const Engine engine;
  for (const bool atDusk : {false, true}) {
    Offscreen kept(kScreen.Size());
    DrawList list;
    // Drawn whole, then with the top picture as it is drawn and kept, and then with a still scene.
    for (int frame = 0; frame <= kSettledFrame + 10; ++frame) {
      Frame(list, std::min(frame, kSettledFrame), atDusk);
      kept.Draw(list);
      if (frame != 1 && frame != kSettledFrame - 1 && frame != kSettledFrame && frame != kSettledFrame + 10)
        continue;
      Offscreen fresh(kScreen.Size());
      fresh.Draw(list);
      for (float y = 2; y < kScreen.max.y; y += 4) {
        for (float x = 2; x < kScreen.max.x; x += 4) {
          const Color off = kept.PixelAt({x, y}) - fresh.PixelAt({x, y});
          ASSERT_LT(std::abs(off.r) + std::abs(off.g) + std::abs(off.b), 0.02f)
              << (atDusk ? "at dusk, " : "") << "frame " << frame << " at " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orv
