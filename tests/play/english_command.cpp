/*
 * Provides the `english` command, which searches the shown texts for Chinese characters.
 * ChineseShown walks the texts below the given roots, passes over hidden ones and fields being
 * filled in, removes the names the player gave to toys, and tests what is left. It returns a
 * message, which the command throws, so other callers can treat it in their own way.
 */
#include "tests/play/english_command.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "state/game_data.h"
#include "tests/play/driver/inspection.h"

namespace orv {
namespace {

constexpr size_t kMostShown = 12;

// The names the player gave, longest first, so that a name inside a longer one leaves nothing behind.
std::vector<std::string> TypedWords() {
  std::vector<std::string> words;
  for (const AssembledMH& toy : Game().baseInfo.lootedAssembledMhs) words.push_back(toy.mhName);
  for (const AssembledMH& toy : Game().baseInfo.currentAssembledMhs) words.push_back(toy.mhName);
  // Without would never finish with an empty word, which is found again at the same place after
  // erasing nothing.
  std::erase(words, "");
  std::ranges::sort(words, [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return words;
}

bool HoldsChinese(std::string_view text) {
  // The CJK ideographs and their punctuation all start with one of these lead bytes in UTF-8.
  return std::ranges::any_of(text, [](char byte) {
    // Bytes inside a UTF-8 character lie between 0x80 and 0xBF, so they cannot be taken for a lead
    // byte.
    const auto lead = static_cast<unsigned char>(byte);
    return lead >= 0xE3 && lead <= 0xE9;
  });
}

std::string Without(std::string text, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    // The search goes on from where the text closed up, and so also removes a name that follows
    // directly.
    for (size_t at = text.find(word); at != text.npos; at = text.find(word, at)) text.erase(at, word.size());
  }
  return text;
}

// The nearest field at or above the node decides. An empty field does not count as typed in, so
// its placeholder text is checked as well.
bool BeingTyped(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (const TextField* field = at->Get<TextField>()) return !field->Value().empty();
  }
  return false;
}

void CheckEnglish(Driver&, Arguments arguments) {
  const std::vector<Node*> roots =
      arguments.empty() ? std::vector<Node*>{&TheScene().Top()} : RequireShown(arguments[0]);
  if (const auto chinese = ChineseShown(roots)) throw std::runtime_error(*chinese);
}

}  // namespace

std::optional<std::string> ChineseShown(const std::vector<Node*>& roots) {
  const std::vector<std::string> typed = TypedWords();
  std::vector<std::string> faults;
  for (const Node* root : roots) {
    for (const Text* text : root->GetAllInChildren<Text>()) {
      const Node& node = text->GetNode();
      if (!IsShown(node) || BeingTyped(node)) continue;
      const std::string shown = ShownText(node);
      if (HoldsChinese(Without(shown, typed))) faults.push_back(Format("{} \"{}\"", node.Path(), shown));
    }
  }
  if (faults.empty()) return std::nullopt;
  std::string message = Format("{} texts are in Chinese:", faults.size());
  // The count above covers all faults, while the list stops at kMostShown.
  for (size_t i = 0; i < std::min(faults.size(), kMostShown); ++i) message += "\n  " + faults[i];
  return message;
}

Command EnglishCommand() {
  return {"english", 0, 1, CheckEnglish};
}

}  // namespace orv
