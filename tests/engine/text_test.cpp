/*
 * Checks text from bytes to quads: UTF-8 decoding, markup, line breaking, measuring, shrinking,
 * drawing and the glyph atlas. The fixture lays text out in one block, which then reports its size
 * or draws into a list. Every draw steps the engine first, so repeated draws fall in separate
 * frames, and the atlas tests depend on that.
 */
#include <gmock/gmock.h>

#include "engine/base/utf8.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"

namespace orv {
namespace {

using Lines = std::vector<std::string>;

class TextLayoutTest : public testing::Test {
 protected:
  // At size 10 a Chinese character is 10 wide.
  Lines Wrapped(std::string_view text, float width) {
    TextLayout layout;
    layout.Build(text, {.size = 10, .wrap = true}, {width, 0});
    Lines lines;
    for (const auto& line : layout.lines) {
      std::u32string characters;
      // The end is exclusive, and blanks dropped at a break lie outside the range.
      for (size_t i = line.first; i < line.end; ++i) characters += layout.pieces[i].character;
      lines.push_back(EncodeUtf8(characters));
    }
    return lines;
  }

  Vec2 Measure(std::string_view text, const TextStyle& style, Vec2 box = {0, 0}) {
    block.Layout(text, style, box);
    return block.Size();
  }

  void Draw(const TextStyle& style, float scale = 1) {
    engine.Step(0.02f);
    list.Begin({1000, 1000});
    block.Draw(list, Affine::Of({500, 500}, 0, Vec2(scale)), {}, style, kWhite);
  }

  Engine engine;
  TextBlock block;
  DrawList list;
};

TEST(Utf8, RoundTripsAndReplacesWhatIsNotACharacter) {
  EXPECT_EQ(DecodeUtf8("aé盒😀"), U"aé盒😀");
  EXPECT_EQ(EncodeUtf8(U"aé盒😀"), "aé盒😀");
  EXPECT_EQ(FirstCharacters("盲盒a乐园", 3), "盲盒a");
  EXPECT_EQ(CountCharacters("盲盒a"), 3);
  // In turn: a stray continuation byte, a character cut short, an overlong slash, a surrogate, a
  // value past U+10FFFF and a byte UTF-8 never uses.
  for (const char* broken : {"\x80", "\xE7\x9B", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    const std::u32string decoded = DecodeUtf8(std::string(broken) + "z");
    // How many replacements a sequence yields is left open, but the z after it must not be
    // swallowed.
    EXPECT_EQ(decoded.substr(decoded.find_first_not_of(kReplacementCharacter)), U"z");
    EXPECT_EQ(decoded.front(), kReplacementCharacter);
  }
}

TEST(Markup, TagsNest) {
  const auto runs = ParseMarkup("a<color=red>b<size=50><color=#0000FF80>c</color></size>d</color>e");
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[1].color, Color::Hex(0xFF0000));
  EXPECT_EQ(runs[2].color, Color::Hex(0x0000FF, 128.0f / 255));
  EXPECT_EQ(runs[2].size, 50);
  EXPECT_EQ(runs[3].color, runs[1].color);
  // Size 0 means that no size tag is in force, as again after the closing tag.
  EXPECT_EQ(runs[3].size, 0);
  EXPECT_FALSE(runs[4].color);
  EXPECT_EQ(ParseColor("#f80"), Color::Hex(0xFF8800));
}

TEST(Markup, BrokenTagsStayAsText) {
  for (const char* text : {"1<2", "a<color=red", "<color=nope>a</color>", "<color=#12345>", "<size=-3>",
                           "<size=>", "</size>", "<b>a</b>", "<>", "<sprite name=\"\">"}) {
    EXPECT_EQ(StripTags(text), text);
  }
  // The first bracket is plain text and must not hide the real tag right behind it.
  EXPECT_EQ(StripTags("1<<color=red>2"), "1<2");
}

TEST_F(TextLayoutTest, WrapsByTheRulesOfBothScripts) {
  EXPECT_EQ(Wrapped("一二三四五", 30), (Lines{"一二三", "四五"}));
  // A full stop may not begin a line, so the character before it moves down too.
  EXPECT_EQ(Wrapped("一二三。四", 30), (Lines{"一二", "三。四"}));
  // An opening bracket may not end a line.
  EXPECT_EQ(Wrapped("一二（三）", 30), (Lines{"一二", "（三）"}));
  // The digits are not split, although two would still fit on the first line.
  EXPECT_EQ(Wrapped("一二1234个", 40), (Lines{"一二", "1234个"}));
  EXPECT_EQ(Wrapped("blind  boxes", 40), (Lines{"blind", "boxes"}));
  EXPECT_EQ(Wrapped("一\r\n\n二", 30), (Lines{"一", "", "二"}));
  // Even a width too small for anything puts one character on each line, so wrapping always
  // advances.
  EXPECT_EQ(Wrapped("12", 1), (Lines{"1", "2"}));
}

TEST_F(TextLayoutTest, MeasuresDigitsPicturesAndPlainText) {
  // Digits share one width, so a running clock does not jitter.
  EXPECT_EQ(Measure("11:11", {}), Measure("08:40", {}));
  Service<SpriteLibrary>().Add("coin", {{0, 0}, {200, 100}});
  // 10 for the first character, 24 for the picture and 20 for the enlarged second character.
  EXPECT_FLOAT_EQ(Measure("一<sprite name=\"coin\"><size=20>二", {.size = 10}).x, 10 + 24 + 20);
  EXPECT_GT(Measure("<size=10>一", {.size = 10, .rich = false}).x, 40);
  const Vec2 natural = Measure("Lv.12 盲盒", {.size = 33});
  // A box of exactly the natural size must neither wrap nor shrink the text, whatever the
  // rounding.
  EXPECT_EQ(Measure("Lv.12 盲盒", {.size = 33, .wrap = true, .minSize = 5}, natural), natural);
}

TEST_F(TextLayoutTest, ShrinksNoFurtherThanItMustOrMay) {
  // Four characters at 40 need 160. Size 25 would just fill 100, and the search may stop slightly
  // below it.
  EXPECT_NEAR(Measure("一二三四", {.size = 40, .minSize = 10}, {100, 0}).x, 99.6f, 0.5f);
  // The minimum of 30 wins over the box, so the text overflows at 4 × 30.
  EXPECT_FLOAT_EQ(Measure("一二三四", {.size = 40, .minSize = 30}, {100, 0}).x, 120);
  const TextStyle wrapping{.size = 40, .lineHeight = 1, .wrap = true, .minSize = 10};
  // At 25 four characters fit a line, making two lines and a height of 50. Anything larger fits
  // three at most and needs three lines, over 75 high.
  EXPECT_NEAR(Measure("一二三四五六七八", wrapping, {100, 60}).y, 50, 0.5f);
}

TEST_F(TextLayoutTest, IsCentredAndDrawsAllOutlinesUnderAllFillsInOneCall) {
  const TextStyle style{.size = 100, .outline = 10};
  block.Layout("国<color=red>国", style, {0, 0});
  Draw(style);
  std::vector<Ink> inks;
  for (const Quad& quad : list.Quads()) inks.push_back(quad.ink);
  // The colour tag changes the second fill but not its outline.
  ASSERT_EQ(inks, (std::vector{Ink::Of(kBlack), Ink::Of(kBlack), Ink::Of(kWhite), Ink::Of({1, 0, 0})}));
  EXPECT_EQ(list.DrawCalls(), 1u);
  const auto &outline = list.Quads()[0].corners, &fill = list.Quads()[2].corners;
  EXPECT_NEAR((fill[0].y + fill[2].y) / 2, 500, 3);
  EXPECT_NEAR(fill[0].x - outline[0].x, 10, 1.5f);
}

TEST_F(TextLayoutTest, RasterisesForWhereATweenRestsAndNotOnTheWay) {
  const float rest = TheScreen().PixelsPerUnit();
  block.Layout("盒", {}, {0, 0});
  // Twelve different scales, going past the resting one to 1.2 times its size. None may leave a
  // glyph behind.
  for (int step = 1; step <= 12; ++step) Draw({}, rest * step / 10);
  Draw({}, rest);
  Draw({}, rest);
  EXPECT_EQ(Service<GlyphAtlas>().GlyphCount(), 1u);
  // The same scale twice in a row counts as rest, so this size earns a second glyph.
  Draw({}, rest / 2);
  Draw({}, rest / 2);
  EXPECT_EQ(Service<GlyphAtlas>().GlyphCount(), 2u);
}

TEST_F(TextLayoutTest, AFullAtlasStartsAfreshOnlyBetweenFrames) {
  auto& atlas = Service<GlyphAtlas>();
  for (char32_t character = U'一'; character < U'一' + 300; ++character) atlas.Get(character, 256, 0);
  // Nothing is dropped within the frame, where earlier glyphs may already be in use by quads.
  EXPECT_EQ(atlas.GlyphCount(), 300u);
  engine.Step(0.02f);
  EXPECT_NE(atlas.Get(U'一', 256, 0).page, nullptr);
  EXPECT_EQ(atlas.GlyphCount(), 1u);
}

}  // namespace
}  // namespace orv
