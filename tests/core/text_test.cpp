/*
 * Checks the masking of forbidden words and the lookup of translations. Both depend on data held
 * by the engine, so each test, and each masking case, builds its own engine before loading words
 * or table rows.
 */
#include <gtest/gtest.h>

#include "core/config/game_config_data.h"
#include "core/config/tables.h"
#include "core/helpers/text_helpers.h"
#include "core/text/illegal_word_detection.h"
#include "engine/engine.h"

namespace orv {
namespace {

TEST(WordFilter, MasksWhatItFinds) {
  // Words may be separated by several signs, and empty entries are ignored. Matching disregards
  // case, and one mark replaces one character, even next to an emoji. After a hit the search goes
  // on behind it, so "abc" with "ab" and "bc" gives "##c".
  const struct {
    const char *words, *text, *masked;
  } cases[] = {
      {"xy|xyz", "axyzb", "a##zb"},
      {"x,xy", "xy xa", "## #a"},
      {"Ab", "XABY", "X##Y"},
      {"ab；bc", "abc", "##c"},
      {"ab", "", ""},
      {"坏蛋、、笨", "🙂小坏蛋真笨", "🙂小##真#"},
      {"abcdefghij", "abcdefghij", "##########"},
      {"abcdefghijk", "abcdefghijk", "abcdefghijk"},  // past the length that the tables can follow
  };
  for (const auto& c : cases) {
    Engine engine;
    IllegalWordDetection::Init(c.words);
    // Just the first character of the mask text is used, so "?" must not turn up.
    const auto filtered = IllegalWordDetection::Filter(c.text, "#?");
    EXPECT_EQ(filtered.result, c.masked);
    EXPECT_EQ(filtered.isIllegal, std::string_view(c.text) != c.masked) << c.text;
  }
}

TEST(WordFilter, TheShippedListLetsOrdinaryNamesThrough) {
  Engine engine;
  // Without an argument the shipped list is loaded.
  IllegalWordDetection::Init();
  for (const char* name : {"莓莓", "南瓜小熊", "Captain Bunny"})
    EXPECT_FALSE(IllegalWordDetection::Filter(name).isIllegal);
  for (const char* name : {"大傻逼", "FuCk", "cnm"})
    EXPECT_TRUE(IllegalWordDetection::Filter(name).isIllegal);
}

TEST(Localization, LooksUpByIdAndByChineseText) {
  using AllExtension::ToLocal;
  Engine engine;
  Service<Tables>().Add(LocalizationInfo{.id = 5, .chineseValue = "金币", .englishValue = "Coins"});
  EXPECT_EQ(ToLocal(5), "金币");
  // In Chinese a text comes back untouched, with its space. In English the spaces are dropped for
  // the lookup, and a text without a translation returns in that shortened form.
  EXPECT_EQ(ToLocal("金 币"), "金 币");
  EXPECT_EQ(ToLocal(12), "12Not Found");
  GameConfig().languageType = LanguageType::English;
  EXPECT_EQ(ToLocal(5), "Coins");
  EXPECT_EQ(ToLocal("金 币"), "Coins");
  EXPECT_EQ(ToLocal("扳 手"), "扳手");
}

}  // namespace
}  // namespace orv
