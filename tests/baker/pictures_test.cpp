/*
 * Bakes small SVG sheets in a scratch folder and checks the atlases, the index and the error
 * messages that come out. A test writes its sheets, bakes, then finds a sprite through the index:
 * its entry leads to a page, and its ink and rect turn a point of the drawing into a pixel of that
 * page. The helpers read the files anew on each call, so they show the latest bake and need one to
 * have run first.
 */
#include "baker/pictures/bake_pictures.h"
#include "baker/pictures/image.h"
#include "tests/baker/workshop.h"

namespace orv::baker {
namespace {

using nlohmann::json;

// Colours are packed as alpha, red, green, blue from the top byte down.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// Compares byte by byte and allows each to be off by 2, to leave room for rounding: 0x7F passes
// for 0x80, 0x7D does not. The bytes become int before the subtraction, as an unsigned difference
// would wrap below zero.
MATCHER_P(LooksLike, colour, "") {
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(colour >> shift & 0xFF)) > 2)
      return false;
  }
  return true;
}

// The view box puts the origin at the centre, so each sprite spans -50 to 50 both ways and its
// middle is (0, 0).
std::string Symbol(const std::string& name, const std::string& drawing, const std::string& attributes = "") {
  return "<symbol data-sprite='" + name + "' viewBox='-50 -50 100 100' " + attributes + ">" + drawing +
         "</symbol>";
}

class Pictures : public Workshop {
 protected:
  void WriteSheet(const std::string& name, const std::string& body) {
    Write(name + ".svg", "<svg>\n" + body + "</svg>");
  }

  json Index() { return ReadJson(data / "pictures/index.json"); }
  json Entry(const std::string& sprite) { return Index()["sprites"].at(sprite); }
  json PageOf(const std::string& sprite) { return Index()["pages"][Entry(sprite)["page"].get<int>()]; }
  Image Page(const std::string& sprite) { return ReadPage(data / "pictures", PageOf(sprite)); }

  // The texel at a point of the sprite's own coordinates, found as the game finds it.
  uint32_t ColourAt(const std::string& sprite, double x, double y) {
    // The ink is in drawing units and the rect in pixels. For "trimmed" below, ink starts at 9.5
    // and is 31 wide, and the rect is 62 wide, so x = 20 lies (20 - 9.5) * 62 / 31 = 21 pixels
    // from the rect's left edge.
    const std::array<double, 4> rect = Entry(sprite)["rect"], ink = Entry(sprite)["ink"];
    return Page(sprite).At(rect[0] + (x - ink[0]) * rect[2] / ink[2],
                           rect[1] + (y - ink[1]) * rect[3] / ink[3]);
  }
};

TEST_F(Pictures, TrimsAllButNineSlicesAndPremultiplies) {
  const std::string bar = "<rect x='10' y='-20' width='30' height='10' fill='#F00' opacity='.5'/>";
  WriteSheet("pictures/a",
             Symbol("trimmed", bar, "data-scale='2'") + Symbol("sliced", bar, "data-slice='1 2 3 4'"));
  Bake();
  EXPECT_EQ(Entry("trimmed")["box"], json({-50, -50, 100, 100}));
  // The bar runs from 10 to 40 and the ink from 9.5 to 40.5: half a unit is added on each side,
  // one pixel at scale 2. The width of 31 units then makes the 62 pixels below.
  EXPECT_EQ(Entry("trimmed")["ink"], json({9.5, -20.5, 31, 11}));
  EXPECT_EQ(Entry("trimmed")["rect"][2], 62);
  // A nine-slice sprite keeps its empty border, because trimming would shift the edges its slice
  // margins are measured from.
  EXPECT_EQ(Entry("sliced")["ink"], Entry("sliced")["box"]);
  EXPECT_EQ(Entry("sliced")["slice"], json({1, 2, 3, 4}));
  // Half opaque red: alpha is 0.5 * 255, about 0x80, and red is stored already multiplied by it,
  // so it is 0x80 and not 0xFF.
  EXPECT_THAT(ColourAt("trimmed", 20, -15), LooksLike(0x80800000u));
}

TEST_F(Pictures, PaintIsShadeLightDetailsAndOutlineOnAClearGround) {
  WriteSheet(
      "pictures/a",
      Symbol("ball", "<circle r='40' data-paint='coral'><path d='M-50 0H0V9H-50Z' fill='#00F'/></circle>") +
          Symbol("arm", "<path d='M-30 0H30' data-limb='#0F0' stroke-width='10'/>"));
  Bake();
  // Each point tells one layer apart: the low rim is in shade, (0, 20) shows a lighter tone, (-20,
  // 4) lies in the blue detail. At (-40, 4), on the circle's edge, the outline must cover that
  // detail although its path runs on to -50.
  EXPECT_THAT(ColourAt("ball", 0, 35), LooksLike(0xFFD94750u));
  EXPECT_THAT(ColourAt("ball", 0, 20), LooksLike(0xFFF9675Bu));
  EXPECT_THAT(ColourAt("ball", -20, 4), LooksLike(kBlue));
  EXPECT_THAT(ColourAt("ball", -40, 4), LooksLike(0xFF65361Bu));
  EXPECT_THAT(ColourAt("arm", 0, 0), LooksLike(kGreen));
  // The limb is 10 wide, so it ends 5 from its middle line, and 7 falls in the outline.
  EXPECT_THAT(ColourAt("arm", 0, 7), LooksLike(0xFF65361Bu));
  // With premultiplied colour, a clear pixel that kept some colour would still add light when
  // drawn. ASSERT stops at the first such pixel instead of reporting thousands.
  for (const uint32_t pixel : Page("ball").pixels) ASSERT_TRUE(pixel >> 24 != 0 || pixel == 0);
}

TEST_F(Pictures, NamesMeanWhatTheyMeantWhereTheyWereWritten) {
  WriteSheet("parts/shared",
             "<circle id='eye' r='9' fill='#F00'/><use id='face' href='#eye'/>"
             "<template id='show' what='eye'>" +
                 Symbol("{name}", "<use href='#{what}'/>") +
                 "</template>"
                 "<template id='dot' tint='#F00'><defs><circle id='c' r='9' fill='{tint}'/></defs><use "
                 "href='#c'/></template>");
  WriteSheet(
      "pictures/a",
      "<circle id='eye' r='9' fill='#0F0'/>"
      "<apply template='show' name='own'/><apply template='show' name='shared' what='face'/>" +
          Symbol("dots",
                 "<apply template='dot'/><apply template='dot' tint='#00F' transform='translate(30)'/>"));
  Bake();
  // The default 'eye' is looked up from the sheet that applies the template, where it is green.
  // The other sprite goes through 'face', whose own '#eye' stays with the red circle written
  // beside it.
  EXPECT_THAT(ColourAt("own", 0, 0), LooksLike(kGreen));
  EXPECT_THAT(ColourAt("shared", 0, 0), LooksLike(kRed));
  EXPECT_THAT(ColourAt("dots", 0, 0), LooksLike(kRed));
  // Both applications define an id 'c'. Each must keep its own, or the second dot would clash with
  // the first or take its red.
  EXPECT_THAT(ColourAt("dots", 30, 0), LooksLike(kBlue));
}

TEST_F(Pictures, FullAtlasesSpillOverAndEdgesAreExtruded) {
  const std::string square = "<rect x='-50' y='-50' width='100' height='100' fill-opacity='.5' fill='";
  // A line from corner to corner keeps trimming from shrinking the sprite, so it stays about 2100
  // pixels a side (100 units at scale 21). The five squares take about 900 each.
  std::string sheet = Symbol("huge", "<path d='M-50-50L50 50' stroke='#000'/>", "data-scale='21'");
  for (int i = 0; i < 5; ++i)
    sheet += Symbol(std::to_string(i), square + (i % 2 ? "#F00'/>" : "#00F'/>"), "data-scale='9'");
  WriteSheet("pictures/a", sheet);
  Bake();
  EXPECT_EQ(Index()["pages"].size(), 3u);
  for (int i = 0; i < 5; ++i) {
    // The squares end at 50, so 50.3 is 0.3 * 9 = 2.7 pixels outside. The edge colour must be
    // repeated there, so that a neighbour does not bleed in when the sprite is scaled; alternating
    // red and blue would show it.
    for (const double corner : {-50.3, 50.3}) {
      EXPECT_THAT(ColourAt(std::to_string(i), corner, corner), LooksLike(i % 2 ? 0x80800000u : 0x80000080u))
          << i;
    }
  }
}

TEST_F(Pictures, RebakesWhatAChangeReachesAndClearsWhatIsGone) {
  const auto draw = [&](const std::string& name, const std::string& id, const std::string& colour) {
    WriteSheet(name, "<circle id='" + id + "' r='9' fill='" + colour + "'/>");
  };
  draw("parts/shared", "part", "#F00");
  draw("pictures/other/b", "far", "#F00");
  // This sheet depends on both others, one by a plain id and one by a file path, while the sheet
  // "c" depends on neither.
  WriteSheet("pictures/a", Symbol("a", "<use href='#part'/><use href='other/b.svg#far' x='30'/>"));
  WriteSheet("pictures/c", Symbol("c", "<circle r='9'/>"));
  Write("puppets/doll.json", "{}");
  Bake();
  // The path is taken now because the index has no entry for "c" once its sheet is removed.
  const fs::path untouched = data / "pictures" / PageOf("c")["bands"][0].get<std::string>();
  const auto written = fs::last_write_time(untouched);

  draw("pictures/other/b", "far", "#00F");
  Bake();
  EXPECT_THAT(ColourAt("a", 30, 0), LooksLike(kBlue));
  draw("parts/shared", "part", "#0F0");
  Bake();
  EXPECT_THAT(ColourAt("a", 0, 0), LooksLike(kGreen));
  // An unchanged time shows that neither bake rewrote the file that holds "c".
  EXPECT_EQ(fs::last_write_time(untouched), written);
  EXPECT_TRUE(fs::exists(data / "puppets/doll.json"));

  Remove("pictures/c.svg");
  Remove("puppets/doll.json");
  Bake();
  EXPECT_FALSE(fs::exists(untouched));
  EXPECT_FALSE(fs::exists(data / "puppets/doll.json"));
}

TEST_F(Pictures, FaultsNameTheirFileAndLine) {
  // Stays in place through all the cases, so that a name can also clash with one from another
  // sheet.
  WriteSheet("pictures/good", Symbol("taken", ""));
  const std::pair<std::string, std::string> cases[] = {
      {Symbol("s", "\n<use href='#nothing'/>"), "sheet.svg:3: unknown id '#nothing'"},
      {Symbol("s", "<use href='gone.svg#a'/>"), "sheet.svg:2: there is no sheet 'gone.svg'"},
      {Symbol("s", "<circle data-paint='puce'/>"), "sheet.svg:2: unknown paint 'puce'"},
      {Symbol("s", "<g id='g'><use href='#g'/></g>"), "sheet.svg:2: 'g' refers to itself"},
      {Symbol("taken", ""), "sheet.svg:2: 'taken' is already defined at"},
      {"<symbol data-sprite='s' viewBox='0 0 9'/>", "sheet.svg:2: viewBox needs 4"},
      {"<apply template='t'/>", "sheet.svg:2: unknown template 't'"},
      {"<template id='t'><g x='{x}'/></template>\n<apply template='t'/>",
       "sheet.svg:3: no value for parameter 'x'"},
      {"<template id='t'><apply template='t'/></template><apply template='t'/>", "applies itself"},
      {"<g id='g'/>\n<g id='g'/>", "sheet.svg:3: id 'g' is already defined"},
      {"<g>\n</path>", "sheet.svg:3: malformed XML"},
  };
  for (const auto& [body, message] : cases) {
    WriteSheet("pictures/sheet", body);
    const auto result = TryBake();
    EXPECT_FALSE(result.succeeded) << body;
    EXPECT_THAT(result.output, testing::HasSubstr(message));
  }
  // The last faulty sheet is still in place, and the puppet's fault must be named all the same.
  Write("puppets/doll.json", "{\n,}");
  EXPECT_THAT(TryBake().output, testing::HasSubstr("doll.json:2:"));
}

}  // namespace
}  // namespace orv::baker
