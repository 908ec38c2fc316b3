// The English names of what the player meets: every named thing has one, and every translated text that names
// a thing in Chinese calls it by that same English name.

#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "core/const/lookups.h"
#include "engine/base/format.h"
#include "tests/content/content_check.h"

namespace orv {
namespace {

using namespace DBase;

// A Chinese name and the English one the translation table gives it.
struct Name {
  std::string english;
  bool commonNoun = false;  // may sit in a sentence in lower case, as "the butlers"
};

std::string EnglishOf(const std::string& chinese) {
  return allLocalization_Chinese().contains(chinese) ? allLocalization_Chinese()[chinese]->englishValue : "";
}

bool HasChinese(const std::string& text) {
  return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Each word starts with a capital, except the small ones inside a name.
bool IsTitleCase(const std::string& name) {
  static const std::set<std::string> small{"a", "an", "the", "of", "in", "on", "from"};
  std::istringstream words(name);
  std::string word;
  for (bool first = true; words >> word; first = false) {
    const unsigned char lead = word[0];
    if (std::islower(lead) && (first || !small.contains(word))) return false;
    for (std::size_t dash = word.find('-'); dash != std::string::npos; dash = word.find('-', dash + 1)) {
      if (dash + 1 < word.size() && std::islower(static_cast<unsigned char>(word[dash + 1]))) return false;
    }
  }
  return true;
}

template <class Record>
std::vector<std::string> NamesIn(const KeyedView<Record>& view, auto field) {
  std::vector<std::string> names;
  for (const auto& [key, row] : view) {
    if (!std::ranges::count(names, row.*field)) names.push_back(row.*field);
  }
  return names;
}

// A series' collection house, as its plate in the park calls it.
std::string HouseOf(const std::string& series) {
  return Format(EnglishOf("{0}收藏屋"), EnglishOf(series));
}

std::vector<std::string> StaffClasses() {
  std::vector<std::string> names;
  for (const OHManClass type : AllOHMans().Keys()) names.emplace_back(Const::OhManClassToClassName.At(type));
  return names;
}

std::vector<std::string> FacilityTypes() {
  std::vector<std::string> names;
  for (const auto& [type, levels] : AllDecosByType()) names.push_back(levels.front()->typename_);
  return names;
}

// The names shown to the player, by kind.
std::map<std::string, std::vector<std::string>> ShownNames() {
  return {
      {"series", NamesIn(allMHStories(), &MHStoryInfo::name)},
      {"toy", NamesIn(AllMHs(), &MHInfo::name)},
      {"body part", NamesIn(allBodyParts(), &AssembleInfo::name)},
      {"curio", NamesIn(allCollections(), &CollectionInfo::name)},
      {"facility", FacilityTypes()},
      {"facility look", NamesIn(AllDecos(), &DecorationInfo::name)},
      {"famous visitor", NamesIn(allFamous(), &FamousInfo::famouName)},
      {"timed building", NamesIn(allTimedBuildings(), &TimedBuildingInfo::name)},
      {"destination", NamesIn(allTravels(), &TravelInfo::address)},
      {"random event", NamesIn(allRandomEvents(), &RandomEventInfo::title)},
      {"buyer prefix", DBase::SValue().buyerPrefix},
      {"buyer", DBase::SValue().buyerName},
      {"staff class", StaffClasses()},
  };
}

// The things whose name recurs in other texts, tasks and hints among them. The words of everyday speech
// (a buyer is a painter, a gardener) and the looks and parts, which prose may describe in passing, are left
// out.
std::map<std::string, Name> RecurringNames() {
  std::map<std::string, Name> names;
  const auto add = [&names](const std::vector<std::string>& chinese, bool commonNoun) {
    for (const std::string& name : chinese) names[name] = {EnglishOf(name), commonNoun};
  };
  add(NamesIn(allMHStories(), &MHStoryInfo::name), false);
  for (const std::string& series : NamesIn(allMHStories(), &MHStoryInfo::name))
    names[series + "收藏屋"] = {HouseOf(series)};
  add(NamesIn(AllMHs(), &MHInfo::name), false);
  add(FacilityTypes(), false);
  add(NamesIn(allTimedBuildings(), &TimedBuildingInfo::name), false);
  add(NamesIn(allFamous(), &FamousInfo::famouName), false);
  add(NamesIn(allTravels(), &TravelInfo::address), false);
  add({"观光电车"}, false);
  add(StaffClasses(), true);
  return names;
}

// The names a Chinese text mentions, reading it from the start and taking the longest name at each place, so
// that a name inside a longer one is not counted on its own.
std::vector<std::string> Mentions(const std::string& text, const std::map<std::string, Name>& names) {
  std::vector<std::string> found;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t longest = 0;
    for (const auto& [chinese, name] : names) {
      if (chinese.size() > longest && text.compare(at, chinese.size(), chinese) == 0)
        longest = chinese.size();
    }
    if (longest == 0) {
      ++at;  // a name starts on a character's first byte, which never matches a later one
      continue;
    }
    found.push_back(text.substr(at, longest));
    at += longest;
  }
  return found;
}

TEST_F(Content, EveryNameShownHasOneEnglishName) {
  std::map<std::string, std::string> owner;  // English name -> the Chinese one it translates
  for (const auto& [kind, names] : ShownNames()) {
    REQUIRE(!names.empty());
    for (const std::string& chinese : names) {
      SCOPED_TRACE(kind + " " + chinese);
      const std::string english = EnglishOf(chinese);
      REQUIRE(!english.empty() && !HasChinese(english) && IsTitleCase(english));
      REQUIRE(english.front() != ' ' && english.back() != ' ' && english.find("  ") == std::string::npos);
      const auto [it, isNew] = owner.emplace(english, chinese);
      REQUIRE(isNew || it->second == chinese);  // two things never share a name
    }
  }
}

TEST_F(Content, AHouseIsNamedAfterItsSeriesInTitleCase) {
  for (const std::string& series : NamesIn(allMHStories(), &MHStoryInfo::name)) {
    SCOPED_TRACE(series);
    REQUIRE(IsTitleCase(HouseOf(series)) && HouseOf(series).starts_with(EnglishOf(series) + ' '));
  }
}

TEST_F(Content, NamesFitTheirLabels) {
  constexpr std::size_t kSeriesTab = 12, kToyLabel = 15;
  for (const std::string& series : NamesIn(allMHStories(), &MHStoryInfo::name)) {
    SCOPED_TRACE(series);
    REQUIRE(EnglishOf(series).size() <= kSeriesTab);
  }
  for (const std::string& toy : NamesIn(AllMHs(), &MHInfo::name)) {
    SCOPED_TRACE(toy);
    REQUIRE(EnglishOf(toy).size() <= kToyLabel);
  }
}

TEST_F(Content, TextsThatNameAThingUseItsEnglishName) {
  const std::map<std::string, Name> names = RecurringNames();
  Each("Localization", allLocalizations(), [&names](const LocalizationInfo& row) {
    for (const std::string& chinese : Mentions(row.chineseValue, names)) {
      SCOPED_TRACE(row.chineseValue + " names " + chinese);
      const Name& name = names.at(chinese);
      REQUIRE(!name.english.empty());
      REQUIRE(row.englishValue.find(name.english) != std::string::npos ||
              (name.commonNoun && Lower(row.englishValue).find(Lower(name.english)) != std::string::npos));
    }
  });
}

TEST(Mentions, PreferTheLongestNameAndFindEachOccurrence) {
  const std::map<std::string, Name> names{{"工坊", {}}, {"发条工坊", {}}, {"手作工坊", {}}, {"托鲁", {}}};
  struct Case {
    std::string text;
    std::vector<std::string> mentions;
  };
  for (const Case& c : std::vector<Case>{
           {"建造发条工坊收藏屋", {"发条工坊"}},
           {"走进手作工坊看一看", {"手作工坊"}},
           {"工坊", {"工坊"}},
           {"托鲁和托鲁去发条工坊的工坊", {"托鲁", "托鲁", "发条工坊", "工坊"}},
           {"托维什", {}},
           {"", {}},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Mentions(c.text, names), c.mentions);
  }
}

TEST(TitleCase, AllowsSmallWordsInsideOnly) {
  EXPECT_TRUE(IsTitleCase("Eye of the Sea"));
  EXPECT_TRUE(IsTitleCase("Tick-Tock Box"));
  EXPECT_TRUE(IsTitleCase("It's My Birthday!"));
  EXPECT_FALSE(IsTitleCase("the Bench Painter"));
  EXPECT_FALSE(IsTitleCase("Sleepy pudding"));
  EXPECT_FALSE(IsTitleCase("Straw-hatted"));
}

}  // namespace
}  // namespace orv
