#include "tests/play/english_command.h"

#include <algorithm>
#include <stdexcept>

#include "core/config/dbase.h"
#include "core/config/records.h"
#include "engine/base/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "tests/play/driver/inspection.h"

namespace orv {
namespace {

constexpr size_t kMostShown = 12;

// What may stay Chinese under any language: names, stories and dialogues. Longest first, so that a name
// inside a longer one does not leave the rest behind.
std::vector<std::string> TableWords() {
  std::vector<std::string> words;
  const auto add = [&words](const auto&... texts) { (words.push_back(texts), ...); };
  for (const auto& [id, toy] : DBase::AllMHs()) add(toy.name, toy.typename_, toy.story);
  for (const auto& [id, series] : DBase::allMHStories()) add(series.name, series.story);
  for (const auto& [id, part] : DBase::allBodyParts()) add(part.name, part.story);
  for (const auto& [id, deco] : DBase::AllDecos()) add(deco.typename_, deco.name, deco.des);
  for (const auto& [id, famous] : DBase::allFamous()) add(famous.famouName, famous.story);
  for (const auto& [type, levels] : DBase::AllOHMans()) {
    for (const OHmanInfo* staff : levels) add(staff->story);
  }
  for (const auto& [id, building] : DBase::allTimedBuildings()) add(building.name);
  for (const auto& [id, place] : DBase::allTravels()) add(place.address, place.content);
  for (const auto& [id, curio] : DBase::allCollections()) add(curio.name, curio.des);
  for (const auto& [id, event] : DBase::allRandomEvents()) {
    add(event.title, event.content, event.c1_result1, event.c1_result2, event.c2_result1, event.c2_result2);
  }
  for (const auto& [id, bubble] : DBase::allOhManBubbles()) add(bubble.des);
  for (const auto& [id, condition] : DBase::allUnlockConditions()) add(condition.des);
  for (const std::string& part : DBase::SValue().buyerPrefix) add(part);
  for (const std::string& part : DBase::SValue().buyerName) add(part);
  std::erase(words, "");
  std::ranges::sort(words, [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return words;
}

bool HoldsChinese(std::string_view text) {
  // The CJK ideographs and their punctuation all start with one of these lead bytes in UTF-8.
  return std::ranges::any_of(text, [](char byte) {
    const auto lead = static_cast<unsigned char>(byte);
    return lead >= 0xE3 && lead <= 0xE9;
  });
}

std::string WithoutTableWords(std::string text, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    for (size_t at = text.find(word); at != text.npos; at = text.find(word, at)) text.erase(at, word.size());
  }
  return text;
}

void CheckEnglish(Driver&, Arguments arguments) {
  const std::vector<Node*> roots =
      arguments.empty() ? std::vector<Node*>{&TheScene().Top()} : RequireShown(arguments[0]);
  const std::vector<std::string> words = TableWords();
  std::vector<std::string> faults;
  for (const Node* root : roots) {
    for (const Text* text : root->GetAllInChildren<Text>()) {
      const Node& node = text->GetNode();
      if (InWorld(node) || !IsShown(node)) continue;
      const std::string shown = ShownText(node);
      if (HoldsChinese(WithoutTableWords(shown, words)))
        faults.push_back(Format("{} \"{}\"", node.Path(), shown));
    }
  }
  if (faults.empty()) return;
  std::string message = Format("{} texts are in Chinese:", faults.size());
  for (size_t i = 0; i < std::min(faults.size(), kMostShown); ++i) message += "\n  " + faults[i];
  throw std::runtime_error(message);
}

}  // namespace

Command EnglishCommand() {
  return {"english", 0, 1, CheckEnglish};
}

}  // namespace orv
