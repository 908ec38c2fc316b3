/*
 * Turns wrenches into body parts, and parts into a named toy. In a run PayForRun takes the
 * wrenches, DrawParts only rolls, and CountRun then moves the counter by which DrawParts spots the
 * first run. NameRefusal and Assemble both go through KeptName, so the name that is judged is the
 * name that is stored.
 */
#include "state/features/workshop.h"

#include "core/config/dbase.h"
#include "core/services/user_analytics_system.h"
#include "core/text/illegal_word_detection.h"
#include "engine/base/dice.h"
#include "engine/base/utf8.h"
#include "state/game_data.h"
#include "state/rules/achievement_system.h"
#include "state/saved_data.h"

namespace orv::Workshop {
namespace {

// The tutorial goes on from this head.
constexpr int kFirstRunPart = 1;

// A Chinese input method types the wide one.
bool IsSpace(char32_t character) {
  return character == U' ' || character == U'\u3000';
}

// Spaces inside the text stay; a text of nothing but spaces comes out empty.
std::u32string Trimmed(std::u32string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return std::u32string(text);
}

}  // namespace

bool PayForRun(int wrenches) {
  if (Game().baseInfo.wrench < wrenches) return false;
  UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_DIYDraw,
                             {{UserAnalyticsSystem::Property_amount, wrenches}});
  Game().ChangeWrench(-wrenches);
  return true;
}

OrderedMap<int, int> DrawParts(int wrenches) {
  const auto ids = DBase::allBodyParts().Keys();
  // Read once for the whole run, so each wrench of a first run gives kFirstRunPart.
  const bool isFirstRun = Game().recNums.DIYBootTimes == 0;
  OrderedMap<int, int> parts;
  for (int i = 0; i < wrenches; ++i) {
    const bool isLucky = Random().Value() <= Game().modifier.extraBodyPartChance_Ratio;
    const int id = isFirstRun ? kFirstRunPart : ids.at(Random().Range(0, static_cast<int>(ids.size())));
    int& count = parts[id];
    // Luck doubles only the first copy of a part in a run: three wrenches on one part, all lucky,
    // give 2 + 1 + 1 = 4.
    count += count == 0 && isLucky ? 2 : 1;
  }
  return parts;
}

void CountRun(int wrenches) {
  // Adds wrenches, not runs: a run of 10 raises the counter by 10.
  Game().recNums.DIYBootTimes += wrenches;
  AchievementSystem::CheckAchieves(AchieveType::FactoryRuns);
}

void Undo(int wrenches, SavedData& saved) {
  saved.baseInfo.wrench += wrenches;
}

std::vector<const AssembleInfo*> HeldParts(int kind) {
  std::vector<const AssembleInfo*> held;
  for (const AssembleInfo* part : DBase::allBodyPartsByType()[kind]) {
    if (Game().baseInfo.lootedBodyPart.contains(part->id)) held.push_back(part);
  }
  return held;
}

std::string KeptName(std::string_view typed) {
  // Decoding first makes the limit count characters, so the cut cannot split a UTF-8 sequence.
  // Eleven letters, a space and more letters are cut to 12 and then trimmed to 11.
  std::u32string name = Trimmed(DecodeUtf8(typed));
  // The cut may leave a space at the new end.
  if (std::ssize(name) > kLongestName) name = Trimmed(std::u32string_view(name).substr(0, kLongestName));
  return EncodeUtf8(name);
}

std::string_view NameRefusal(std::string_view typed) {
  const std::string name = KeptName(typed);
  if (name.empty()) return "输入名字不能为空";
  if (IllegalWordDetection::Filter(name, "*").isIllegal) return "输入名字包含敏感词汇";
  return {};
}

AssembledMH Assemble(const ToyParts& parts, std::string_view typed) {
  // The parts go in by their ToyParts order, and all four pointers must be set.
  AssembledMH toy{parts[0]->id, parts[1]->id, parts[2]->id, parts[3]->id, KeptName(typed)};
  Game().AddAssembledMH(toy);
  UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_DIYAssembleMH);
  return toy;
}

}  // namespace orv::Workshop
