#include <gmock/gmock.h>

#include "engine/render/damage.h"
#include "engine/render/paint.h"
#include "engine/render/quad_hash.h"
#include "engine/render/texture.h"
#include "engine/render/upright.h"

namespace orv {
namespace {

const Vec2 kScreen(160, 160);

Quad Square(Vec2 at, float side, Color color) {
  const Rect area{at, at + Vec2(side, side)};
  return {CornersOf(area), CornersOf(Rect{{0, 1}, {1, 0}}), Ink::Of(color)};
}

float AreaOf(const std::vector<Rect>& areas) {
  float area = 0;
  for (const Rect& rect : areas) area += rect.Width() * rect.Height();
  return area;
}

// As a frame draws the list.
void Find(Damage& damage, const DrawList& list) {
  damage.Begin(list.Screen(), list.background);
  for (const DrawList::Batch& batch : list.Batches()) {
    const auto quads = list.Quads().subspan(batch.first, batch.count);
    if (batch.kind == DrawList::Batch::Kind::Light) {
      damage.AddLight(HashOf(batch), batch.ambient, quads, batch.clip);
    } else {
      damage.Add(HashOf(batch), quads, batch.clip, batch.brush.texture,
                 Texture::LevelFor(batch.texelsPerPixel));
    }
  }
  damage.Finish();
}

// Finds the damage between two lists that the callback fills.
template <class Fill>
Damage Between(const Fill& fill) {
  Damage damage;
  DrawList list;
  for (int frame = 0; frame < 2; ++frame) {
    list.Begin(kScreen);
    fill(list, frame);
    Find(damage, list);
  }
  return damage;
}

TEST(Damage, OnlyTheCellsWhereWhatPaintsOrItsOrderChanged) {
  const Color ground{0.2f, 0.6f, 0.3f}, red{1, 0, 0, 0.5f}, blue{0, 0, 1, 0.5f};
  DrawList list;
  Damage damage;
  list.Begin(kScreen);
  Find(damage, list);
  EXPECT_TRUE(damage.All()) << "the first frame";
  Find(damage, list);
  EXPECT_TRUE(damage.None()) << "the same list again";

  // A square of one cell moves by one cell: the two cells that it left and reached.
  Damage moved = Between([&](DrawList& list, int frame) {
    PaintRect(list, {}, {{0, 0}, kScreen}, ground);
    list.Add({}, Square({32 + 16.0f * frame, 48}, 16, red));
  });
  ASSERT_EQ(moved.Areas().size(), 1u);
  EXPECT_EQ(moved.Areas()[0], Rect({32, 48}, {64, 64}));

  // Two squares that overlap by a cell trade places in the order: only where both paint.
  Damage swapped = Between([&](DrawList& list, int frame) {
    const Quad first = Square({16, 16}, 32, red), second = Square({32, 32}, 32, blue);
    list.Add({}, frame == 0 ? first : second);
    list.Add({}, frame == 0 ? second : first);
  });
  EXPECT_EQ(AreaOf(swapped.Areas()), 16 * 16);

  // Light darkens all its clip; a glow that moves changes its box and a little around it.
  Damage dusk = Between([&](DrawList& list, int frame) {
    const Glow glow{{40, 40}, {8, 8}, {1, 1, 1, 0.5f}};
    PaintLight(list, {0.5f + 0.1f * frame, 0.5f, 0.5f}, {&glow, 1});
  });
  EXPECT_TRUE(dusk.All());
  Damage lantern = Between([&](DrawList& list, int frame) {
    const Glow glow{{40 + 40.0f * frame, 40}, {8, 8}, {1, 1, 1, 0.5f}};
    PaintLight(list, {0.5f, 0.5f, 0.5f}, {&glow, 1});
  });
  EXPECT_FALSE(lantern.All());
  EXPECT_GE(AreaOf(lantern.Areas()), 2 * 32 * 32);
}

TEST(Damage, CutsUprightQuadsToTheChangedCellsAndTakesTurnedOnesWhole) {
  const Color ground{0.2f, 0.6f, 0.3f}, red{1, 0, 0, 0.5f};
  // A turned square over the ground, and a small square that blinks beside it.
  Quad turned = Square({72, 72}, 24, red);
  turned.corners = {Vec2(84, 64), Vec2(104, 84), Vec2(84, 104), Vec2(64, 84)};
  const Damage damage = Between([&](DrawList& list, int frame) {
    PaintRect(list, {}, {{0, 0}, kScreen}, ground);
    if (frame == 1) list.Add({}, Square({100, 80}, 8, red));
    list.Add({}, turned);
  });
  // The blink reaches a cell of the turned square, so all the cells that the turned square reaches change:
  // all of its box's but the top right one, which it only passes near.
  EXPECT_EQ(AreaOf(damage.Areas()), 48 * 48 - 16 * 16);
  std::vector<Quad> parts;
  damage.Cut(turned, {{0, 0}, kScreen}, nullptr, 0, parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0], turned);
  parts.clear();
  damage.Cut(Square({0, 0}, kScreen.x, ground), {{0, 0}, kScreen}, nullptr, 0, parts);
  float painted = 0;
  for (const Quad& part : parts) {
    const Rect bounds = BoundsOf(part);
    EXPECT_TRUE(Upright::Of(part).has_value());
    EXPECT_EQ(bounds.Intersection({{64, 64}, {112, 112}}), bounds);
    EXPECT_TRUE(bounds.Intersection({{96, 96}, {112, 112}}).Empty());
    painted += bounds.Width() * bounds.Height();
  }
  EXPECT_EQ(painted, 48 * 48 - 16 * 16);
}

// A page of 64 texels a side, clear but for a dot of two blocks a side in its middle, from texel 24 to 40.
struct Dot {
  Dot() {
    std::vector<uint8_t> kinds(8 * 8, Texture::kClear);
    for (int y = 3; y < 5; ++y) {
      for (int x = 3; x < 5; ++x) kinds[y * 8 + x] = 0;
    }
    page.SetBlocks(kinds);
  }
  Quad Over(const Rect& area, Color color) const { return Square(area.min, area.Width(), color); }

  Texture page{{}, 64, 64, 64};
};

// Where a quad reads only clear texels, with what filtering reaches, it leaves the pixels as they were: it
// changes only the cells near its dot, and a turned one is drawn again only where it reaches changed cells.
TEST(Damage, CellsWhereAQuadReadsOnlyClearTexelsAreLeftAsTheyWere) {
  Dot dot;
  const Color ground{0.2f, 0.6f, 0.3f};
  const Rect screen{{0, 0}, kScreen};
  // Two and a half pixels a texel: the dot and three texels' reach, from pixel 52.5 to 107.5.
  const Damage blink = Between([&](DrawList& list, int frame) {
    PaintRect(list, {}, screen, ground);
    list.Add({&dot.page}, dot.Over(screen, {1, 1, 1, frame == 0 ? 1.0f : 0.5f}));
  });
  ASSERT_EQ(blink.Areas().size(), 1u);
  EXPECT_EQ(blink.Areas()[0], Rect({48, 48}, {112, 112}));
  std::vector<Quad> parts;
  blink.Cut(dot.Over(screen, kWhite), screen, &dot.page, 0, parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(BoundsOf(parts[0]), Rect({48, 48}, {112, 112}));

  // A fan turned by a quarter of a right angle, whose dot lies near the middle of the screen.
  Quad fan = dot.Over({{20, 20}, {140, 140}}, kWhite);
  for (Vec2& corner : fan.corners) {
    const Vec2 from = corner - Vec2(80, 80);
    corner =
        Vec2(80, 80) + Vec2(from.x * 0.92388f - from.y * 0.38268f, from.x * 0.38268f + from.y * 0.92388f);
  }
  const auto beside = [&](Vec2 blinker) {
    return Between([&](DrawList& list, int frame) {
      PaintRect(list, {}, screen, ground);
      if (frame == 1) list.Add({}, Square(blinker, 8, {1, 0, 0}));
      list.Add({&dot.page}, fan);
    });
  };
  // Off the dot, the blink changes its own cell alone, and the fan is not drawn.
  const Damage off = beside({4, 4});
  EXPECT_EQ(AreaOf(off.Areas()), 16 * 16);
  parts.clear();
  off.Cut(fan, screen, &dot.page, 0, parts);
  EXPECT_TRUE(parts.empty());
  // On it, all the cells that the fan reaches change, and it is drawn whole.
  const Damage on = beside({76, 76});
  EXPECT_GT(AreaOf(on.Areas()), 4 * 16 * 16);
  EXPECT_LT(AreaOf(on.Areas()), 6 * 6 * 16 * 16);
  parts.clear();
  on.Cut(fan, screen, &dot.page, 0, parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0], fan);
  // A page not yet known reaches everywhere.
  Texture unknown({}, 64, 64, 64);
  const Damage everywhere = Between([&](DrawList& list, int frame) {
    PaintRect(list, {}, screen, ground);
    list.Add({&unknown}, dot.Over(screen, {1, 1, 1, frame == 0 ? 1.0f : 0.5f}));
  });
  EXPECT_TRUE(everywhere.All());
}

}  // namespace
}  // namespace orv
