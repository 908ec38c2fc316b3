// The English of the texts that count something: each reads right for one and for several.

#include <regex>
#include <set>

#include "core/helpers/format_list.h"
#include "tests/content/content_check.h"

namespace orv {
namespace {

using namespace DBase;

// The values go in by placeholder number: {"1", "200"} puts 1 into {0} and 200 into {1}, whichever
// the sentence mentions first.
struct Reading {
  std::vector<std::string> values;
  std::string english;
};

// The Chinese text is the lookup key into the translation table, so it has to match the table's
// row exactly.
struct Counted {
  std::string chinese;
  Reading one, several;
};

// Every text of the table that puts a count before a noun.
const std::vector<Counted>& CountedTexts() {
  static const std::vector<Counted> texts = {
      {"累计抽取{0}个盲盒", {{"1"}, "Draw 1 blind box in total"}, {{"5"}, "Draw 5 blind boxes in total"}},
      {"累计赚取{0}金币", {{"1"}, "Earn 1 coin in total"}, {{"500"}, "Earn 500 coins in total"}},
      {"雇佣{0}位管家", {{"1"}, "Hire 1 butler"}, {{"2"}, "Hire 2 butlers"}},
      {"雇佣{0}位列车员", {{"1"}, "Hire 1 conductor"}, {{"2"}, "Hire 2 conductors"}},
      {"雇佣{0}位飞行员", {{"1"}, "Hire 1 pilot"}, {{"2"}, "Hire 2 pilots"}},
      {"雇佣{0}位艺术家", {{"1"}, "Hire 1 artist"}, {{"2"}, "Hire 2 artists"}},
      {"雇佣{0}位旅行家", {{"1"}, "Hire 1 traveller"}, {{"2"}, "Hire 2 travellers"}},
      {"已收集{0}种徽章", {{"1"}, "1 kind of badge"}, {{"3"}, "3 kinds of badges"}},
      {"建造{0}座收藏屋", {{"1"}, "Build 1 house"}, {{"4"}, "Build 4 houses"}},
      {"收集{0}款不同的玩偶", {{"1"}, "Collect 1 different toy"}, {{"20"}, "Collect 20 different toys"}},
      {"来到乐园{0}天", {{"1"}, "Visit the park on 1 day"}, {{"7"}, "Visit the park on 7 days"}},
      {"雇佣{0}位欧仔", {{"1"}, "Hire 1 staff member"}, {{"10"}, "Hire 10 staff"}},
      {"收集{0}个金币泡泡", {{"1"}, "Pop 1 coin bubble"}, {{"30"}, "Pop 30 coin bubbles"}},
      {"在手作工坊用掉{0}把扳手",
       {{"1"}, "Use 1 wrench in the Workshop"},
       {{"9"}, "Use 9 wrenches in the Workshop"}},
      {"收集{0}种不同的徽章", {{"1"}, "Collect 1 different badge"}, {{"6"}, "Collect 6 different badges"}},
      {"收集{0}个欧气泡泡", {{"1"}, "Pop 1 luck bubble"}, {{"30"}, "Pop 30 luck bubbles"}},
      {"游客会冒出{0}种新的泡泡",
       {{"1"}, "Visitors show 1 new bubble"},
       {{"2"}, "Visitors show 2 new bubbles"}},
      {"每{0}小时赠送{1}张盲盒券",
       {{"12", "1"}, "1 ticket every 12 hours"},
       {{"1", "200"}, "200 tickets every 1 hour"}},
      {"每{0}小时赠送{1}把扳手",
       {{"1", "1"}, "1 wrench every 1 hour"},
       {{"12", "3"}, "3 wrenches every 12 hours"}},
      {"每天可以旅行{0}次", {{"1"}, "1 trip a day"}, {{"3"}, "3 trips a day"}},
      {"每只热气球可以点击{0}次", {{"1"}, "1 tap on each balloon"}, {{"3"}, "3 taps on each balloon"}},
      // As the hiring window shows its numbers.
      {"每次发车多得{0}张盲盒券",
       {{"<color=#009800>1</color>"}, "<color=#009800>1</color> more ticket per train"},
       {{"<color=#009800>2</color>"}, "<color=#009800>2</color> more tickets per train"}},
  };
  return texts;
}

// Checks in both directions: each listed text must format to its two readings, and then each row
// of the table that looks like a count must be on the list. A new counting text therefore fails
// here until it joins CountedTexts.
TEST_F(Content, TextsThatCountReadRightForOneAndForSeveral) {
  std::set<std::string> listed;
  for (const Counted& text : CountedTexts()) {
    SCOPED_TRACE(text.chinese);
    REQUIRE(allLocalization_Chinese().contains(text.chinese));
    const std::string& english = allLocalization_Chinese()[text.chinese]->englishValue;
    for (const Reading& reading : {text.one, text.several})
      EXPECT_EQ(FormatList(english, reading.values), reading.english);
    listed.insert(text.chinese);
  }

  // Words after a value that stay as they are: units, nouns that are the same for one, and the small words.
  const std::set<std::string> same{"s", "min", "series", "owned", "in", "is", "to", "first"};
  // Values that are names, before a noun.
  const std::set<std::string> named{"获得任意{0}系列玩偶才能解锁", "{0}收藏屋"};
  // The first pattern wants a placeholder, a space, and then either a form chosen by the same
  // number, as in "{0} {0|", or a lower-case word, as in "{0} boxes". The \1 ties the form to the
  // number before it. The second pattern finds a form anywhere.
  const std::regex countBeforeWord(R"(\{(\d)\} (\{\1\||[a-z]+))"), forms(R"(\{\d\|)");
  const auto counts = [&](const std::string& english) {
    for (std::sregex_iterator match(english.begin(), english.end(), countBeforeWord), end; match != end;
         ++match) {
      // Group 2 is the word after the value, or the opening of a form, which is not in the set. So
      // "{0} min" is passed over while "{0} boxes" counts, and the search goes on to later values
      // in the same text.
      if (!same.contains((*match)[2])) return true;
    }
    // Catches a form that does not directly follow its number, which the loop above misses.
    return std::regex_search(english, forms);
  };
  Each("Localization", allLocalizations(), [&](const LocalizationInfo& row) {
    if (counts(row.englishValue) && !named.contains(row.chineseValue))
      REQUIRE(listed.contains(row.chineseValue));
  });
}

}  // namespace
}  // namespace orv
