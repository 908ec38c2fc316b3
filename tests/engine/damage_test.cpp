#include <gmock/gmock.h>

#include "engine/render/damage.h"
#include "engine/render/paint.h"
#include "engine/render/quad_hash.h"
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
      damage.Add(HashOf(batch), quads, batch.clip);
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
  // The blink reaches a cell of the turned square, so all the turned square's cells change.
  EXPECT_EQ(AreaOf(damage.Areas()), 48 * 48);
  std::vector<Quad> parts;
  damage.Cut(turned, {{0, 0}, kScreen}, parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0], turned);
  parts.clear();
  damage.Cut(Square({0, 0}, kScreen.x, ground), {{0, 0}, kScreen}, parts);
  float painted = 0;
  for (const Quad& part : parts) {
    const Rect bounds = BoundsOf(part);
    EXPECT_TRUE(Upright::Of(part).has_value());
    EXPECT_EQ(bounds.Intersection({{64, 64}, {112, 112}}), bounds);
    painted += bounds.Width() * bounds.Height();
  }
  EXPECT_EQ(painted, 48 * 48);
}

}  // namespace
}  // namespace orv
