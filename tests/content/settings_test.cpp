// The global values, and the texts and sounds that code asks for by id.

#include <regex>
#include <set>

#include "tests/content/content_check.h"

namespace orv {
namespace {

using namespace DBase;

TEST_F(Content, GlobalValuesAreInRange) {
  orv::SValue values = DBase::SValue();
  const std::set<std::string> mayBeZero{"newStar", "MerchantTime", "adBuildingCD"};
  values.VisitFields([&]<class Field>(const char* name, const Field& value) {
    SCOPED_TRACE(std::string("table SValue, field ") + name);
    // Text and list fields fall through unchecked. The three listed names may hold 0 but still not
    // a negative number.
    if constexpr (std::is_arithmetic_v<Field>) REQUIRE(value > 0 || (value == 0 && mayBeZero.contains(name)));
  });
  REQUIRE(values.OfflineMax >= values.OfflineStart && values.opGuarantee <= kMaxQuality);
  // The help text below quotes sellBidLasting in hours and buyerRefreshCD in minutes, hence the
  // 60. With a refresh of 30 minutes, 1 hour fails (60 is not above 90) and 2 hours pass.
  REQUIRE(values.sellBidLasting * 60 > 3 * values.buyerRefreshCD);
  REQUIRE(values.shakeTimes == kSeriesOpenAtFirst - 1 && values.payBacknums.size() == 3);
  REQUIRE(!values.buyerPrefix.empty() && !values.buyerName.empty());
  REQUIRE(values.spdUpBtnReducePerSec > 3 * values.spdUpBtnRecoverPerSec);
  for (const int id : values.initCollections) REQUIRE(allCollections().contains(id));
  for (const int id : values.drawedMHSeries) REQUIRE(Between(id, 0, kSeriesOpenAtFirst));
  for (const int id : values.presetWheelIndex) REQUIRE(id == 0 || allWheels().contains(id));

  constexpr int kRideSeconds = 19, kShorterTrainWait = 2;
  // The param is a percentage and the group's last row is taken as the best one. With a cut of 50
  // percent, trainCD must be above 76, since half of it has to exceed two rides of 19 seconds.
  const float bestCut = allCollectionsByType()[kShorterTrainWait].back()->param.at(0) / 100;
  REQUIRE(values.trainCD * (1 - bestCut) > 2 * kRideSeconds);
}

TEST_F(Content, HelpCoversItsWindowsAndQuotesTheRealNumbers) {
  const orv::SValue& values = DBase::SValue();
  REQUIRE(allHelps().Keys() == std::vector{2, 4, 5, 7, 8, 9, 16, 17, 18, 19});
  Each("Help", allHelps(), [](const HelpInfo& row) { REQUIRE(!row.type.empty() && !row.content.empty()); });
  // The number must stand directly before its unit, as in 30分钟. Changing a quoted global value
  // therefore fails here until the help text is changed with it.
  const auto quotes = [](int id, int number, const char* unit) {
    return allHelps()[id].content.find(std::to_string(number) + unit) != std::string::npos;
  };
  REQUIRE(quotes(4, values.buyerRefreshCD, "分钟") && quotes(4, values.sellBidLasting, "小时"));
  REQUIRE(quotes(8, values.singleDrawTicketCost, "张") && quotes(8, values.tripleDrawTicketCost, "张"));
  REQUIRE(quotes(8, values.ohPointLimit, "点") && quotes(19, values.ticketTimes, "次"));

  REQUIRE(allNotEnoughHintsByTypes().Keys() == Range(1, 5));
  EachInGroups("NotEnoughHint", allNotEnoughHintsByTypes(),
               [](const NotEnoughHintInfo& hint, auto) { REQUIRE(!hint.des.empty()); });
}

TEST_F(Content, LookedUpTextsAreTranslated) {
  Each("Task", AllTasks(), [](auto& task) { REQUIRE(allLocalization_Chinese().contains(task.taskDes)); });
  Each("Rate", allRates(), [](auto& rate) { REQUIRE(allLocalization_Chinese().contains(rate.rateName)); });
  Each("Localization", allLocalizations(), [](const LocalizationInfo& row) {
    REQUIRE(row.chineseValue.find(' ') == std::string::npos);  // only the query loses its spaces
    for (const int arguments : {1, 2, 3}) {
      // Read as an implication: if the Chinese text fits this many arguments, the English one must
      // fit them too.
      REQUIRE(FitsArguments(row.englishValue, arguments) || !FitsArguments(row.chineseValue, arguments));
    }
    // Without arguments the implication runs the other way, from the English text to the Chinese
    // one.
    REQUIRE(FitsArguments(row.chineseValue, 0) || !FitsArguments(row.englishValue, 0));
  });
}

TEST_F(Content, AnEnglishTextOfSeveralSentencesEndsAsASentence) {
  // "Wait. Go" matches, while "3.5 m" does not, since white space and then a quote or capital must
  // follow the mark.
  const std::regex nextSentence(R"([.!?)]\s+["'A-Z])");
  Each("Localization", allLocalizations(), [&](const LocalizationInfo& row) {
    const std::string& english = row.englishValue;
    // A match needs at least three characters, so back() is never called on an empty text.
    if (std::regex_search(english, nextSentence))
      REQUIRE(std::string_view(".!?\"')").find(english.back()) != std::string_view::npos);
  });
}

TEST_F(Content, SoundsHaveTheirOwnClips) {
  std::set<std::string> clips;
  Each("SAM", allSAMName(), [&clips](const SAMInfo& row) {
    REQUIRE(row.type == (OneOf(row.id, {34, 35, 36, 57, 58}) ? kMusicType : 2));
    // insert reports false for a name already in the set, so two ids that share a clip fail here.
    REQUIRE(!row.name.empty() && clips.insert(row.name).second);
  });
  // The loop sees only rows that exist; this count also notices when one of the five music ids is
  // gone.
  REQUIRE(allMusics().size() == 5);
}

}  // namespace
}  // namespace orv
