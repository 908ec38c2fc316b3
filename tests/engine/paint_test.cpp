#include "engine/render/paint.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "tests/support/bitmap.h"
#include "tests/support/log_capture.h"

namespace orv {
namespace {

class PaintTest : public testing::Test {
 protected:
  void Draw(const Rect& area, const Paint& paint = {}) {
    list.Begin({1000, 1000});
    PaintSprite(list, sprite, {}, area, paint);
  }

  Rect Area(size_t quad) const { return {list.Quads()[quad].corners[0], list.Quads()[quad].corners[2]}; }
  Rect Uv(size_t quad) const { return {list.Quads()[quad].uv[0], list.Quads()[quad].uv[2]}; }

  float CoveredArea() const {
    float twice = 0;
    for (const Quad& quad : list.Quads()) {
      const Vec2 a = quad.corners[2] - quad.corners[0], b = quad.corners[3] - quad.corners[1];
      twice += std::abs(a.x * b.y - a.y * b.x);
    }
    return twice / 2;
  }

  Engine engine;
  Sprite& sprite = Service<SpriteLibrary>().Add("square", {{0, 0}, {64, 64}});
  DrawList list;
};

TEST_F(PaintTest, ATrimmedSpriteKeepsItsPlaceInItsFrameWhenFilled) {
  sprite.ink = {{16, 0}, {48, 32}};
  Draw({{0, 0}, {128, 128}});
  EXPECT_EQ(Area(0), (Rect{{32, 0}, {96, 64}}));
  Draw({{0, 0}, {128, 128}}, {.fill = Fill::FromRight, .fillAmount = 0.5f});
  EXPECT_EQ(Area(0), (Rect{{64, 0}, {96, 64}}));
  EXPECT_EQ(Uv(0), (Rect{{0.5f, 1}, {1, 0}}));
}

TEST_F(PaintTest, RegroupingJoinsBatchesButNeverPassesWhatAQuadCoversOrTheLight) {
  // Each letter is a quad of that brush in the column under it; "*" is the light.
  const struct {
    std::string brushes, columns, order;
    size_t calls;
  } cases[] = {
      {"abab", "0011", "0213", 2},
      {"aba", "000", "012", 3},
      {"abab", "0110", "0132", 3},
      {"ab*a", "01 2", "013", 4},
      // "A" is a further part of the picture before it, whose parts keep together.
      {"abaA", "0121", "0123", 3},
      {"abaA", "0122", "0231", 2},
  };
  for (const auto& [brushes, columns, order, calls] : cases) {
    list.Begin({1000, 1000});
    const auto quadAt = [&](size_t i) {
      const Rect area = Rect::Around({100 + 300 * (columns[i] - '0'), 500}, {150, 150});
      return Quad{.corners = CornersOf(area), .ink = {.r = static_cast<uint8_t>(i)}};
    };
    for (size_t i = 0; i < brushes.size(); ++i) {
      if (brushes[i] == '*') {
        list.BeginLight(kBlack);
      } else {
        list.Add({.grey = brushes[i] == 'b'}, quadAt(i), brushes[i] == 'A');
      }
    }
    list.Regroup();
    std::string drawn;
    for (const Quad& quad : list.Quads()) drawn += std::to_string(quad.ink.r);
    EXPECT_EQ(drawn, order) << brushes << " " << columns;
    EXPECT_EQ(list.DrawCalls(), calls) << brushes << " " << columns;
  }
}

TEST_F(PaintTest, SliceBordersKeepTheirSizeUntilTheAreaIsTooSmall) {
  sprite.slice = {.left = 16, .top = 8, .right = 16, .bottom = 24};
  Draw({{0, 0}, {300, 200}});
  ASSERT_EQ(list.Quads().size(), 9u);
  EXPECT_EQ(Area(4), (Rect{{16, 24}, {284, 192}}));
  EXPECT_EQ(Uv(4), (Rect{{0.25f, 0.625f}, {0.75f, 0.125f}}));
  Draw({{0, 0}, {16, 200}});
  EXPECT_EQ(Area(0), (Rect{{0, 0}, {8, 12}}));
}

TEST_F(PaintTest, FillsAndTilesCoverTheirShare) {
  const Rect area{{0, 0}, {100, 200}};
  for (const Fill fill : {Fill::FromLeft, Fill::FromRight, Fill::FromBottom, Fill::FromTop, Fill::Radial}) {
    for (const float amount : {-1.0f, 0.0f, 0.375f, 1.0f, 2.0f}) {
      Draw(area, {.fill = fill, .fillAmount = amount});
      EXPECT_NEAR(CoveredArea(), 20000 * Clamp01(amount), 1);
    }
  }
  Draw(area, {.fill = Fill::Radial, .fillAmount = 0.125f});
  EXPECT_LT(Distance(Area(0).max, area.max), 0.01f);
  Draw(area, {.tiled = true});
  EXPECT_EQ(list.Quads().size(), 8u);
  EXPECT_NEAR(CoveredArea(), 20000, 1);
}

TEST_F(PaintTest, OnlyANewBrushOrClipStartsADrawCall) {
  const Rect area{{0, 0}, {50, 50}};
  Draw(area);
  PaintSprite(list, sprite, {}, area, {.color = kBlack, .additive = true});
  SetClip(list, {{100, 100}, {200, 200}});
  PaintSprite(list, sprite, {}, area, {});
  SetClip(list, {{0, 0}, {1000, 1000}});
  PaintSprite(list, sprite, {}, area, {});
  PaintLight(list, kWhite, {});
  EXPECT_EQ(list.Quads().size(), 3u);
  EXPECT_EQ(list.DrawCalls(), 1u);
  PaintSprite(list, sprite, {}, area, {.grey = true});
  EXPECT_EQ(list.DrawCalls(), 2u);
}

TEST(Renderer, BlendsClipsAndLightsOnlyWhatCameBefore) {
  const Rect screen{{0, 0}, {200, 200}};
  Offscreen offscreen(screen.Size());
  Engine engine;
  DrawList list;
  list.Begin(screen.Size());
  PaintRect(list, {}, screen, kWhite);
  const Glow lamp{.center = {150, 160}, .radius = {40, 40}, .color = {1, 0, 0}};
  PaintLight(list, {0.2f, 0.4f, 0.6f}, {&lamp, 1});
  SetClip(list, {{0, 0}, {100, 50}});
  PaintRect(list, {}, screen, {1, 1, 0, 0.5f});
  offscreen.Draw(list);

  const std::pair<Vec2, Color> probes[] = {{{50, 50}, {0.2f, 0.4f, 0.6f}},
                                           {{50, 49}, {0.6f, 0.7f, 0.3f}},
                                           {{150, 160}, {1, 0.4f, 0.6f}},
                                           {{150, 40}, {0.2f, 0.4f, 0.6f}}};
  for (const auto& [at, expected] : probes) {
    const Color off = offscreen.PixelAt(at) - expected;
    EXPECT_LT(std::abs(off.r) + std::abs(off.g) + std::abs(off.b), 0.03f) << at.x << "," << at.y;
  }
}

void ExpectColor(const Offscreen& offscreen, Vec2 at, Color expected) {
  const Color off = offscreen.PixelAt(at) - expected;
  EXPECT_LT(std::abs(off.r) + std::abs(off.g) + std::abs(off.b), 0.03f) << at.x << "," << at.y;
}

// A frame that needs several new pages decodes them together; it must end as if each had been loaded alone.
TEST(Renderer, PagesNewToAFrameLoadTogetherAndABrokenOneOnlyLogsOnce) {
  const TemporaryFolder folder;
  const Rect screen{{0, 0}, {400, 100}};
  Offscreen offscreen(screen.Size());
  const Engine engine;
  // The pages go before the renderer that holds their uploads.
  const auto page = [&](const std::string& name, Color color) {
    ReplaceFile(folder.Path() + "/" + name, Bitmap(4, 4, color));
    return Texture({folder.Path() + "/" + name}, 4, 4, 4);
  };
  Texture red = page("red.bmp", {1, 0, 0}), green = page("green.bmp", {0, 1, 0});
  Texture broken({folder.Path() + "/broken.bmp"}, 4, 4, 4);
  ReplaceFile(broken.bands[0], "not a picture");
  const LogCapture log;
  DrawList list;
  list.Begin(screen.Size());
  const auto paint = [&](Texture& texture, float left, bool grey) {
    const Rect box{{0, 0}, {4, 4}};
    const Sprite sprite{.box = box, .ink = box, .page = &texture, .uv = {{0, 1}, {1, 0}}};
    PaintSprite(list, sprite, {}, {{left, 0}, {left + 100, 100}}, {.color = kWhite, .grey = grey});
  };
  paint(red, 0, false);
  paint(green, 100, false);
  paint(broken, 200, false);
  paint(red, 300, true);
  for (int frame = 0; frame < 2; ++frame) offscreen.Draw(list);

  const std::pair<float, Color> probes[] = {
      {50, {1, 0, 0}}, {150, {0, 1, 0}}, {250, kBlack}, {350, {0.3f, 0.3f, 0.3f}}};
  for (const auto& [x, expected] : probes) ExpectColor(offscreen, {x, 50}, expected);
  EXPECT_EQ(log.Count("broken.bmp"), 1);
}

// A page comes in bands; each must land on its own rows, in the page and in its smaller levels.
TEST(Renderer, BandsOfAPageStackTopFirstAtEverySize) {
  const TemporaryFolder folder;
  const std::string top = folder.Path() + "/top.bmp", bottom = folder.Path() + "/bottom.bmp";
  ReplaceFile(top, Bitmap(16, 16, {1, 0, 0}));
  ReplaceFile(bottom, Bitmap(16, 8, {0, 0, 1}));
  const Rect screen{{0, 0}, {400, 300}};
  Offscreen offscreen(screen.Size());
  const Engine engine;
  Texture page({top, bottom}, 16, 24, 16);
  DrawList list;
  list.Begin(screen.Size());
  const Rect box{{0, 0}, {16, 24}};
  const Sprite sprite{.box = box, .ink = box, .page = &page, .uv = {{0, 1}, {1, 0}}};
  PaintSprite(list, sprite, {}, {{0, 0}, {200, 300}}, {.color = kWhite});
  // An eighth of its size draws from the third smaller level: two texels high.
  PaintSprite(list, sprite, {}, {{300, 0}, {302, 3}}, {.color = kWhite});
  offscreen.Draw(list);

  ExpectColor(offscreen, {100, 250}, {1, 0, 0});
  ExpectColor(offscreen, {100, 40}, {0, 0, 1});
  ExpectColor(offscreen, {301, 2.5f}, {1, 0, 0});
  ExpectColor(offscreen, {301, 0.5f}, {0, 0, 1});

  // Bands of another size than the index says are an error that names the file.
  ReplaceFile(bottom, Bitmap(16, 16, {0, 0, 1}));
  Texture wrong({top, bottom}, 16, 24, 16);
  const LogCapture log;
  list.Begin(screen.Size());
  PaintSprite(list, {.box = box, .ink = box, .page = &wrong, .uv = {{0, 1}, {1, 0}}}, {},
              {{0, 0}, {200, 300}}, {.color = kWhite});
  offscreen.Draw(list);
  EXPECT_EQ(log.Count("bottom.bmp is 16x16, where the picture index has 16x8"), 1);
}

// A fan of hard-edged wedges on a clear page, as rays are, 128 texels square with the fan's centre in the
// middle.
class Fan {
 public:
  static constexpr int kSide = 128;
  static constexpr Spokes kSpokes{.count = 12, .halfWidth = 9, .length = 62};

  Fan() {
    ReplaceFile(file_, Bitmap(kSide, kSide, [](int x, int y) {
                  const Vec2 at = Vec2(x, y) + 0.5f - Vec2(kSide / 2);
                  const float sector = 2 * kPi / kSpokes.count, turned = std::atan2(at.x, at.y);
                  const float off = turned - std::round(turned / sector) * sector, radius = Length(at);
                  const float along = radius * std::cos(off), across = radius * std::abs(std::sin(off));
                  const bool in =
                      along <= kSpokes.length && across <= along * kSpokes.halfWidth / kSpokes.length;
                  return in ? kWhite : Color{0, 0, 0, 0};
                }));
  }

  const Rect box{Vec2(-kSide / 2), Vec2(kSide / 2)};
  Sprite rays{.box = box, .ink = box, .page = &page_, .uv = {{0, 1}, {1, 0}}, .spokes = kSpokes};

 private:
  TemporaryFolder folder_;
  std::string file_ = folder_.Path() + "/fan.bmp";
  Texture page_{{file_}, kSide, kSide, kSide};
};

// Drawn as its wedges, at every level and turned any way, a fan gives the pixels that its whole quad gives,
// and draws less.
TEST(Renderer, APictureOfSpokesIsDrawnAsItsWedgesWithTheSamePixels) {
  const Rect screen{{0, 0}, {300, 300}};
  Offscreen offscreen(screen.Size());
  const Engine engine;
  Fan fan;
  Sprite whole = fan.rays;
  whole.spokes = {};
  DrawList list;
  const auto draw = [&](const Sprite& sprite, const Affine& toScreen) {
    list.Begin(screen.Size());
    PaintRect(list, {}, screen, {0.2f, 0.3f, 0.5f});
    PaintSprite(list, sprite, toScreen, fan.box, {.color = {1, 0.8f, 0.4f, 0.7f}});
    offscreen.Draw(list);
    std::vector<Color> pixels;
    for (float y = 0.5f; y < screen.max.y; ++y) {
      for (float x = 0.5f; x < screen.max.x; ++x) pixels.push_back(offscreen.PixelAt({x, y}));
    }
    return pixels;
  };
  for (const Vec2 scale : {Vec2(2), Vec2(1), Vec2(0.45f), Vec2(0.2f), Vec2(1, 0.3f)}) {
    for (const float degrees : {0.0f, 13.0f, 45.0f, 100.0f}) {
      const Affine toScreen = Affine::Of({150, 150}, degrees, scale);
      const std::vector<Color> expected = draw(whole, toScreen);
      const std::vector<Color> drawn = draw(fan.rays, toScreen);
      // Too small or squeezed, it is drawn whole.
      if (scale.x == scale.y && scale.x > 0.4f) {
        float covered = 0;
        for (const Quad& quad : list.Quads().subspan(1)) {
          const Vec2 a = quad.corners[2] - quad.corners[0], b = quad.corners[3] - quad.corners[1];
          covered += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        EXPECT_LT(covered, 0.8f * scale.x * scale.y * Fan::kSide * Fan::kSide)
            << scale.x << " at " << degrees;
      }
      float most = 0;
      for (size_t i = 0; i < drawn.size(); ++i) {
        const Color off = drawn[i] - expected[i];
        most = std::max({most, std::abs(off.r), std::abs(off.g), std::abs(off.b)});
      }
      EXPECT_LE(most, 2.5f / 255) << scale.x << "x" << scale.y << " at " << degrees;
    }
  }
}

// A picture on a page of one opaque colour, 32 texels square.
struct OpaqueCard {
  static std::string Written(const std::string& path) {
    ReplaceFile(path, Bitmap(32, 32, {0, 0.5f, 1}));
    return path;
  }

  TemporaryFolder folder;
  Texture solid{{Written(folder.Path() + "/solid.bmp")}, 32, 32, 32};
  Sprite card{.box = {{0, 0}, {32, 32}}, .ink = {{0, 0}, {32, 32}}, .page = &solid, .uv = {{0, 1}, {1, 0}}};
};

// A square screen with the card's page ready to load.
class OverOpaqueCard : public testing::Test {
 protected:
  const Rect screen{{0, 0}, {400, 400}};
  Offscreen offscreen{screen.Size()};
  const Engine engine;
  const OpaqueCard opaque;
  const Sprite& card = opaque.card;
};

// An opaque picture hides what lies wholly beneath it, and cuts the hidden middle out of a large quad; a
// translucent one, one whose page is not known to be opaque, or one drawn before, hides nothing.
TEST_F(OverOpaqueCard, OpaqueQuadsHideWhatLiesBeneathThemAndNoMore) {
  const Rect middle{{100, 100}, {300, 300}};
  const auto frame = [&](Color cardColor, bool cardLast) {
    DrawList list;
    list.Begin(screen.Size());
    PaintRect(list, {}, screen, {1, 0, 0});                    // cut around the card
    PaintRect(list, {}, {{150, 150}, {250, 250}}, {0, 1, 0});  // wholly under it
    PaintRect(list, {}, {{120, 320}, {180, 380}}, {1, 1, 0});  // beside it
    if (cardLast) PaintSprite(list, card, {}, middle, {.color = cardColor});
    PaintRect(list, {}, {{280, 280}, {320, 320}}, {1, 1, 1});  // over its corner
    if (!cardLast) PaintSprite(list, card, {}, middle, {.color = cardColor});
    list.DropHidden();
    return list;
  };
  const auto areaOf = [](const DrawList& list) {
    float area = 0;
    for (const Quad& quad : list.Quads()) {
      const Vec2 a = quad.corners[1] - quad.corners[0], b = quad.corners[3] - quad.corners[0];
      area += std::abs(a.x * b.y - a.y * b.x);
    }
    return area;
  };
  // A plain opaque rectangle hides what is under it too: the green one, less its rim, of the red.
  const float everything = 400 * 400 + 100 * 100 + 60 * 60 + 40 * 40 + 200 * 200 - 96 * 96;
  // The page's pixels are not known before it is first drawn.
  DrawList first = frame(kWhite, false);
  EXPECT_FLOAT_EQ(areaOf(first), everything);
  offscreen.Draw(first);

  const DrawList hiding = frame(kWhite, false);
  const float rim = 2 + 200.0f / 32;  // what filtering may reach past the known pixels
  const float hole = (200 - 2 * rim) * (200 - 2 * rim);
  const float hidden = everything + 96 * 96 - 100 * 100 - hole;
  EXPECT_NEAR(areaOf(hiding), hidden, 1);
  offscreen.Draw(hiding);
  const std::pair<Vec2, Color> probes[] = {{{50, 50}, {1, 0, 0}},      {{200, 200}, {0, 0.5f, 1}},
                                           {{150, 350}, {1, 1, 0}},    {{110, 110}, {0, 0.5f, 1}},
                                           {{299, 200}, {0, 0.5f, 1}}, {{301, 200}, {1, 0, 0}},
                                           {{310, 310}, {1, 1, 1}},    {{295, 295}, {0, 0.5f, 1}}};
  for (const auto& [at, expected] : probes) ExpectColor(offscreen, at, expected);

  EXPECT_FLOAT_EQ(areaOf(frame({1, 1, 1, 0.9f}, false)), everything);
  EXPECT_NEAR(areaOf(frame(kWhite, true)), hidden, 1);
}

// A turned quad under the card is not cut, which would round its edges otherwise at the cuts: it is drawn
// whole, in batches clipped to the boxes that the card leaves shown.
TEST_F(OverOpaqueCard, ATurnedQuadIsClippedToWhatTheCardLeavesShown) {
  DrawList list;
  for (int pass = 0; pass < 2; ++pass) {
    list.Begin(screen.Size());
    Quad turned{{Vec2(200, -80), Vec2(480, 200), Vec2(200, 480), Vec2(-80, 200)},
                CornersOf(Rect{{0, 1}, {1, 0}}),
                Ink::Of({1, 0, 0, 0.5f})};
    list.Add({}, turned);
    PaintSprite(list, card, {}, {{100, 100}, {300, 300}}, {.color = kWhite});
    // The page's pixels are known once it has been drawn.
    if (pass == 0) offscreen.Draw(list);
  }
  list.DropHidden();
  std::vector<Rect> boxes;
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.brush.texture) continue;
    ASSERT_EQ(batch.count, 1u);
    EXPECT_EQ(list.Quads()[batch.first].corners[0], Vec2(200, -80));
    boxes.push_back(batch.clip);
  }
  ASSERT_GE(boxes.size(), 2u);
  float area = 0;
  for (const Rect& box : boxes) {
    EXPECT_FALSE(box.Overlaps({{110, 110}, {290, 290}}));
    area += box.Width() * box.Height();
  }
  const float rim = 2 + 200.0f / 32;
  EXPECT_NEAR(area, 400 * 400 - (200 - 2 * rim) * (200 - 2 * rim), 1);
}

// A batch reads one mipmap level, from its least shrunk quad, however the renderer splits it or what hides a
// part of it: a quad's level depends on the quad and its batch alone.
TEST_F(OverOpaqueCard, ABatchReadsOneLevelHoweverItIsCut) {
  DrawList list;
  list.Begin(screen.Size());
  PaintSprite(list, card, {}, {{0, 0}, {8, 8}}, {.color = kWhite});      // four texels a pixel
  PaintSprite(list, card, {}, {{20, 0}, {36, 16}}, {.color = kWhite});   // two
  PaintSprite(list, card, {}, {{40, 0}, {104, 64}}, {.color = kWhite});  // half of one
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_FLOAT_EQ(list.Batches()[0].texelsPerPixel, 0.5f);
  DrawList rest;
  rest.CopyFrom(list, 1);
  EXPECT_FLOAT_EQ(rest.Batches()[0].texelsPerPixel, 0.5f);
  list.Regroup();
  EXPECT_FLOAT_EQ(list.Batches()[0].texelsPerPixel, 0.5f);
  list.Begin(screen.Size());
  PaintSprite(list, card, {}, {{0, 0}, {8, 8}}, {.color = kWhite});
  EXPECT_FLOAT_EQ(list.Batches()[0].texelsPerPixel, 4);
  EXPECT_EQ(Texture::LevelFor(4), 2);
}

// The largest opaque run of blocks is found around a window in the middle of a page, and is kept for the
// next frame.
TEST(Texture, TheLargestOpaquePartLiesAroundAWindow) {
  Texture page({}, 64, 64, 64);
  std::vector<uint8_t> blocks(8 * 8, 1);
  for (int y = 1; y < 4; ++y) {
    for (int x = 2; x < 6; ++x) blocks[y * 8 + x] = 0;  // the window
  }
  page.SetBlocks(blocks);
  const Texture::Blocks below{0, 4, 8, 8};
  EXPECT_EQ(page.LargestOpaque({0, 0, 8, 8}), below);
  EXPECT_EQ(page.LargestOpaque({0, 0, 8, 8}), below);
  EXPECT_EQ(page.LargestOpaque({2, 1, 6, 4}), Texture::Blocks{});
  EXPECT_EQ(page.LargestOpaque({0, 0, 2, 8}), (Texture::Blocks{0, 0, 2, 8}));
}

// Beside the largest opaque run, the largest of what is left on each side, joined to it across where all is
// opaque: a cross gives its bar and both arms reaching into the bar; an island apart is not joined.
TEST(Texture, OpaquePartsCoverACrossAndLeaveAGapOpen) {
  const auto page = [](const std::vector<Texture::Blocks>& opaque) {
    auto texture = std::make_unique<Texture>(std::vector<std::string>{}, 80, 80, 80);
    std::vector<uint8_t> blocks(10 * 10, 0);
    for (const Texture::Blocks& run : opaque) {
      for (int y = run.y0; y < run.y1; ++y) {
        for (int x = run.x0; x < run.x1; ++x) blocks[y * 10 + x] = Texture::kOpaque;
      }
    }
    texture->SetBlocks(blocks);
    return texture;
  };
  const Texture::Blocks bar{0, 3, 10, 7}, all{0, 0, 10, 10};
  const auto cross = page({bar, {4, 0, 6, 10}});
  EXPECT_EQ(cross->OpaqueParts(all),
            (std::array<Texture::Blocks, 5>{
                bar, {}, {}, Texture::Blocks{4, 0, 6, 7}, Texture::Blocks{4, 3, 6, 10}}));
  const auto island = page({bar, {4, 0, 6, 2}});
  EXPECT_EQ(island->OpaqueParts(all)[3], (Texture::Blocks{4, 0, 6, 2}));
}

// The light is left out under an opaque card drawn after it, which paints over it anyway; beside the card,
// and under one that is not opaque, the light still darkens the park.
TEST_F(OverOpaqueCard, LightIsLeftOutOnlyUnderWhatHidesIt) {
  const auto frame = [&](float cardAlpha) {
    DrawList list;
    list.Begin(screen.Size());
    PaintRect(list, {}, screen, kWhite);
    PaintLight(list, {0.5f, 0.5f, 0.5f}, {});
    PaintSprite(list, card, {}, {{100, 100}, {300, 300}}, {.color = {1, 1, 1, cardAlpha}});
    list.DropHidden();
    offscreen.Draw(list);
  };
  // The page's pixels are known once it has been drawn.
  for (int i = 0; i < 2; ++i) frame(1);
  ExpectColor(offscreen, {200, 200}, {0, 0.5f, 1});
  ExpectColor(offscreen, {50, 50}, {0.5f, 0.5f, 0.5f});
  ExpectColor(offscreen, {350, 200}, {0.5f, 0.5f, 0.5f});
  frame(0.5f);
  ExpectColor(offscreen, {200, 200}, {0.25f, 0.5f, 0.75f});
  ExpectColor(offscreen, {50, 50}, {0.5f, 0.5f, 0.5f});
}

// The quads that frames begin with alike are drawn once into a picture that later frames copy: the pixels
// are those of drawing them, and a change among them is drawn at once.
TEST(Renderer, AStillBeginningIsCopiedAndRedrawnWhenItChanges) {
  const Rect screen{{0, 0}, {300, 300}};
  Offscreen offscreen(screen.Size());
  const Engine engine;
  const auto frame = [&](Color under, Vec2 mover) {
    DrawList list;
    list.Begin(screen.Size());
    PaintRect(list, {}, screen, under);
    PaintRect(list, {}, {{0, 0}, {300, 180}}, {0, 0, 1, 0.5f});
    PaintRect(list, {}, {mover, mover + Vec2(20, 20)}, {1, 1, 1});
    offscreen.Draw(list);
  };
  const Color blended{0.5f, 0, 0.5f};
  for (int i = 0; i < 4; ++i) {
    frame({1, 0, 0}, Vec2(10.0f + 50 * i, 200));
    ExpectColor(offscreen, {100, 100}, blended);
    ExpectColor(offscreen, {100, 250}, {1, 0, 0});
    ExpectColor(offscreen, {20.0f + 50 * i, 210}, kWhite);
    if (i > 0) ExpectColor(offscreen, {20.0f + 50 * (i - 1), 210}, {1, 0, 0});
  }
  frame({0, 1, 0}, {10, 200});
  ExpectColor(offscreen, {100, 100}, {0, 0.5f, 0.5f});
  ExpectColor(offscreen, {100, 250}, {0, 1, 0});
  ExpectColor(offscreen, {20, 210}, kWhite);
  ExpectColor(offscreen, {170, 210}, {0, 1, 0});
}

}  // namespace
}  // namespace orv
