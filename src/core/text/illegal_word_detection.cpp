#include "core/text/illegal_word_detection.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <stdexcept>
#include <unordered_set>

#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace orv::IllegalWordDetection {
namespace {

constexpr char kWordListFile[] = "blocked_words.txt";
// Line breaks too, so that the file can be kept readable.
constexpr std::u16string_view kSeparators = u"|,:;；，｜：、\r\n";
constexpr std::size_t kUnits = 0x10000;
constexpr int kLastBit = 7;  // stands for every position or length from there on

constexpr char32_t kFirstAstral = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char16_t kSurrogateMask = (1 << kSurrogateBits) - 1;

// Cheap tests by code unit, which spare most positions a look into the set.
struct WordTables {
  std::unordered_set<std::u16string> wordsSet;
  std::array<uint8_t, kUnits> fastCheck{};   // bit i: the unit stands at position i of some entry
  std::array<uint8_t, kUnits> fastLength{};  // bit i: an entry of length i + 1 begins with the unit
  std::array<uint8_t, kUnits> startCache{};  // the longest entry that begins with the unit, up to 8
  std::bitset<kUnits> endCache;              // some entry ends with the unit
  bool isInit = false;
};

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t character : DecodeUtf8(text)) {
    if (character < kFirstAstral) {
      units += static_cast<char16_t>(character);
    } else {
      units += static_cast<char16_t>(kHighSurrogate + ((character - kFirstAstral) >> kSurrogateBits));
      units += static_cast<char16_t>(kLowSurrogate + (character & kSurrogateMask));
    }
  }
  return units;
}

// Words are made of whole characters, so masking never parts a pair of surrogates.
std::string ToUtf8(std::u16string_view units) {
  std::u32string characters;
  for (const char16_t unit : units) {
    if ((unit & ~kSurrogateMask) == kLowSurrogate && !characters.empty()) {
      const char32_t high = characters.back() & kSurrogateMask;
      characters.back() = kFirstAstral + (high << kSurrogateBits) + (unit & kSurrogateMask);
    } else {
      characters += unit;
    }
  }
  return EncodeUtf8(characters);
}

bool IsCapital(char16_t unit) {
  return unit >= u'A' && unit <= u'Z';
}

bool EnsuranceLower(std::u16string_view text) {
  return std::ranges::any_of(text, IsCapital);
}

void OriginalToLower(std::u16string& text) {
  for (char16_t& unit : text) {
    if (IsCapital(unit)) unit += u'a' - u'A';
  }
}

void AddWord(WordTables& tables, std::u16string word) {
  OriginalToLower(word);
  const int length = static_cast<int>(word.size());
  for (int i = 0; i < length; ++i) tables.fastCheck[word[i]] |= 1 << std::min(i, kLastBit);
  const int lengthBit = std::min(length - 1, kLastBit);
  tables.fastLength[word[0]] |= 1 << lengthBit;
  tables.startCache[word[0]] = std::max<uint8_t>(tables.startCache[word[0]], lengthBit + 1);
  tables.endCache.set(word.back());
  tables.wordsSet.insert(std::move(word));
}

// The length of the word at the start of the text, or 0. The shortest of two or more units wins; a single
// unit counts only when there is none.
int MatchAtStart(const WordTables& tables, std::u16string_view text) {
  const char16_t first = text[0];
  if (!(tables.fastCheck[first] & 1)) return 0;
  for (int j = 1; j < std::ssize(text); ++j) {
    const char16_t unit = text[j];
    if (!(tables.fastCheck[unit] >> std::min(j, kLastBit))) break;
    if (tables.fastLength[first] >> std::min(j - 1, kLastBit) && tables.endCache[unit]) {
      if (tables.wordsSet.contains(std::u16string(text.substr(0, j + 1)))) return j + 1;
    } else if (j > tables.startCache[first]) {
      break;
    }
  }
  return tables.fastLength[first] & 1;
}

}  // namespace

void Init() {
  if (Service<WordTables>().isInit) return;
  const std::string file = PackagedPath(kWordListFile);
  const std::optional<std::string> words = ReadFile(file);
  if (!words) throw std::runtime_error(file + ": is missing");
  Init(*words);
}

void Init(std::string_view words) {
  auto& tables = Service<WordTables>();
  if (tables.isInit) return;
  const std::u16string list = ToUtf16(words);
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = std::min(list.find_first_of(kSeparators, start), list.size());
    if (end > start) AddWord(tables, list.substr(start, end - start));
    start = end + 1;
  }
  tables.isInit = true;
}

std::vector<std::pair<int, int>> DetectIllegalWords(std::u16string text) {
  if (EnsuranceLower(text)) OriginalToLower(text);
  const auto& tables = Service<WordTables>();
  std::vector<std::pair<int, int>> found;
  for (int start = 0; start < std::ssize(text);) {
    const int length = MatchAtStart(tables, std::u16string_view(text).substr(start));
    if (length > 0) found.emplace_back(start, length);
    start += std::max(length, 1);
  }
  return found;
}

FilterResult Filter(std::string_view originText, std::string_view mask) {
  std::u16string text = ToUtf16(originText);
  const auto found = DetectIllegalWords(text);
  if (found.empty()) return {false, std::string(originText)};
  const char16_t maskUnit = mask.empty() ? u'*' : ToUtf16(mask)[0];
  for (const auto& [start, length] : found) text.replace(start, length, length, maskUnit);
  return {true, ToUtf8(text)};
}

}  // namespace orv::IllegalWordDetection
