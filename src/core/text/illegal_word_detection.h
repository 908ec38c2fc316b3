#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Finds and masks blocked words in what the player types. Texts are UTF-8; positions and lengths count UTF-16
// code units, by which the lookup tables are indexed.
namespace orv::IllegalWordDetection {

struct FilterResult {
  bool isIllegal = false;
  std::string result;  // the text with every word found masked
};

// Builds the tables from the packaged list, or from the entries given. Only the first call counts.
void Init();
void Init(std::string_view words);

// Masks with the first character of `mask`.
FilterResult Filter(std::string_view originText, std::string_view mask = "*");

// The start and length of each word found, from left to right. Words never overlap.
std::vector<std::pair<int, int>> DetectIllegalWords(std::u16string text);

}  // namespace orv::IllegalWordDetection
