#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/render/offscreen.h"
#include "engine/render/paint.h"
#include "engine/render/texture.h"
#include "engine/render/upright.h"
#include "tests/support/bitmap.h"

namespace orv {
namespace {

const Rect kScreen{{0, 0}, {320, 320}};
const Rect kBar{{0, 0}, {320, 80}};
const Rect kPanel{{60, 140}, {260, 300}};

// Rays that turn about a point, as a quad of plain colour.
Quad Rays(Vec2 centre, float side, float degrees, Color color) {
  const float turn = degrees * 3.14159265f / 180;
  const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * (side / 2);
  const Vec2 up(-across.y, across.x);
  return {{centre - across - up, centre + across - up, centre + across + up, centre - across + up},
          CornersOf(Rect{{0, 1}, {1, 0}}),
          Ink::Of(color)};
}

// A park of moving squares, at dusk with a lamp and a lantern that moves now and then, beneath an interface
// that stays but for a pulsing button on its bar, with a still label over the button, and a veiled window
// with turning rays behind it and a bobbing arrow on top. From `still` on, only the rays go on turning.
void Frame(DrawList& list, int frame, int still, bool atDusk) {
  const int moving = std::min(frame, still);
  list.Begin(kScreen.Size());
  PaintRect(list, {}, kScreen, {0.2f, 0.6f, 0.3f});
  SetClip(list, {{0, 0}, {320, 300}});
  for (int mover = 0; mover < 12; ++mover) {
    const Vec2 at(std::fmod(23.0f * mover + 7.0f * moving, 300.0f), 25.0f * mover + 5);
    PaintRect(list, {}, {at, at + Vec2(18, 18)}, {0.9f, 0.5f, 0.1f, 0.8f});
  }
  const Glow glows[] = {{{80, 100}, {40, 40}, {1, 0.9f, 0.6f, 0.8f}},
                        {{200 + 10.0f * float(moving / 40), 220}, {30, 30}, {0.8f, 0.9f, 1, 0.7f}}};
  if (atDusk) PaintLight(list, {0.5f, 0.5f, 0.7f}, glows);
  SetClip(list, kScreen);
  PaintRect(list, {}, kBar, {0.1f, 0.1f, 0.4f, 0.7f});
  const float pulse = 20 + 6 * std::sin(float(moving));
  PaintRect(list, {}, Rect::Around({160, 40}, Vec2(pulse, pulse)), {1, 0.8f, 0.2f});
  PaintRect(list, {}, Rect::Around({160, 40}, {12, 6}), {1, 1, 1, 0.6f});
  PaintRect(list, {}, kScreen, {0, 0, 0, 0.5f});
  list.Add({}, Rays({160, 220}, 300, 3.0f * float(frame), {1, 0.9f, 0.5f, 0.3f}));
  PaintRect(list, {}, kPanel, {0.8f, 0.7f, 0.6f});
  const Vec2 arrow(150, 200 + 4 * std::sin(float(moving)));
  PaintRect(list, {}, {arrow, arrow + Vec2(20, 20)}, {0.8f, 0.1f, 0.1f, 0.9f});
}

// Frame after frame, as the scene moves, stands still but for the rays, and stands still whole, the pixels
// that the kept pictures give are those of the frame drawn whole, within rounding.
TEST(Renderer, EveryFrameWithWhatIsKeptIsTheFrameDrawnWhole) {
  const Engine engine;
  constexpr int kStill = 60, kRaysStop = 120, kLast = 140;
  for (const bool atDusk : {false, true}) {
    Offscreen offscreen(kScreen.Size());
    DrawList list;
    for (int frame = 0; frame <= kLast; ++frame) {
      Frame(list, std::min(frame, kRaysStop), kStill, atDusk);
      const Offscreen::Difference apart = offscreen.DrawChecked(list);
      ASSERT_LE(apart.most, 2) << (atDusk ? "at dusk, " : "") << "frame " << frame << " at " << apart.x << ","
                               << apart.y;
    }
  }
}

// Kept pictures left out one by one, or all, still give the same frames.
TEST(Renderer, AnyKeptPictureCanBeLeftOut) {
  const Engine engine;
  for (const char* unkept : {"still", "light", "frame", "still,light,frame", "all"}) {
    Offscreen offscreen(kScreen.Size());
    offscreen.Keep(Keeping::Without(unkept));
    DrawList list;
    for (int frame = 0; frame <= 30; frame += 3) {
      Frame(list, frame, 20, true);
      ASSERT_LE(offscreen.DrawChecked(list).most, 2) << "without " << unkept << ", frame " << frame;
    }
  }
}

// A page clear but for a white dot in its middle, a quarter of it a side, as a string of lights or a fan of
// rays is mostly clear.
class DotPage {
 public:
  static constexpr int kSide = 64;

  DotPage() {
    ReplaceFile(file_, Bitmap(kSide, kSide, [](int x, int y) {
                  const bool dot = std::abs(x - kSide / 2) < kSide / 8 && std::abs(y - kSide / 2) < kSide / 8;
                  return dot ? kWhite : Color{0, 0, 0, 0};
                }));
  }

  Texture& Page() { return page_; }

 private:
  TemporaryFolder folder_;
  std::string file_ = folder_.Path() + "/dot.bmp";
  Texture page_{{file_}, kSide, kSide, kSide};
};

// Quads that are mostly clear change only the cells near what they show: lights that blink, beside a fan of
// rays that turns now and then, and on it; the frames are still those drawn whole.
TEST(Renderer, MostlyClearQuadsThatChangeGiveTheFramesDrawnWhole) {
  const Engine engine;
  DotPage dots;
  for (const bool atDusk : {false, true}) {
    Offscreen offscreen(kScreen.Size());
    DrawList list;
    float turned = 0;
    for (int frame = 0; frame <= 40; ++frame) {
      Frame(list, 30, 30, atDusk);
      if (frame < 10 || (frame >= 20 && frame < 25)) turned += 7;
      list.Add({&dots.Page()}, Rays({160, 160}, 200, turned, {1, 1, 1, 0.6f}));
      // Beside the fan's dot, and from frame 30 on it too.
      for (const Vec2 at : {Vec2(100, 230), Vec2(230, 220), Vec2(40, 60), Vec2(160, 160)}) {
        const bool blinks = at != Vec2(160, 160) || frame >= 30;
        const float glow = blinks && int(at.x + float(frame)) % 3 == 0 ? 1.0f : 0.4f;
        const Rect bulb = Rect::Around(at, {48, 48});
        list.Add({&dots.Page()},
                 {CornersOf(bulb), CornersOf(Rect{{0, 1}, {1, 0}}), Ink::Of({1, 0.9f, 0.5f, glow})});
      }
      const Offscreen::Difference apart = offscreen.DrawChecked(list);
      ASSERT_LE(apart.most, 2) << (atDusk ? "at dusk, " : "") << "frame " << frame << " at " << apart.x << ","
                               << apart.y;
    }
  }
}

TEST(Keeping, NamesWhatItLeavesOut) {
  const Keeping some = Keeping::Without("still,frame");
  EXPECT_FALSE(some.still);
  EXPECT_TRUE(some.light);
  EXPECT_FALSE(some.frame);
  const Keeping none = Keeping::Without("all");
  EXPECT_FALSE(none.still || none.light || none.frame);
  const Keeping every = Keeping::Without("");
  EXPECT_TRUE(every.still && every.light && every.frame);
  EXPECT_THROW(Keeping::Without("still,top"), std::invalid_argument);
}

}  // namespace
}  // namespace orv
