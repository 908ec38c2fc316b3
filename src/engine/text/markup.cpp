/*
 * Cuts rich text into runs of one style and reads the colours and sizes in its tags. ParseMarkup
 * walks from bracket to bracket and offers each tag to OpenTags, whose stacks hold the styles in
 * force; a tag that it refuses is left in the text. The runs are views, so the parsed text must
 * outlive them.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/text/text_block.h"

namespace orv {
namespace {

constexpr int kLargestSize = 1000;

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},   {"blue", 0x0000FF},   {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
    {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},  {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"pink", 0xFFC0CB},  {"purple", 0x800080},
    {"red", 0xFF0000},     {"white", 0xFFFFFF},  {"yellow", 0xFFFF00}};

// Takes the whole text or nothing: an empty text, a sign, trailing letters or a value beyond 32
// bits gives nullopt.
std::optional<uint32_t> ParseNumber(std::string_view text, int base) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// What follows `key` in a tag, without its quotes; empty for any other tag.
std::string_view ValueOf(std::string_view tag, std::string_view key) {
  if (!tag.starts_with(key)) return {};
  tag.remove_prefix(key.size());
  const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

// The tags that are open at some point of a text.
class OpenTags {
 public:
  // False when the tag changes nothing, and so is text.
  bool Apply(std::string_view tag) {
    // Colours and sizes are on separate stacks, so their tags may overlap without nesting
    // properly.
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    if (const auto color = ParseColor(ValueOf(tag, "color="))) {
      colors_.push_back(*color);
      return true;
    }
    // An unknown tag arrives here with an empty value, counts as size 0 and is refused.
    const uint32_t size = ParseNumber(ValueOf(tag, "size="), 10).value_or(0);
    if (size == 0 || size > kLargestSize) return false;
    sizes_.push_back(static_cast<float>(size));
    return true;
  }

  TextRun Run(std::string_view text, std::string_view picture = {}) const {
    return {text, colors_.empty() ? std::nullopt : std::optional(colors_.back()),
            sizes_.empty() ? 0 : sizes_.back(), picture};
  }

 private:
  template <class T>
  static bool Close(std::vector<T>& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
  }

  std::vector<Color> colors_;
  std::vector<float> sizes_;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    // Only `text` is lowered, so the names in the table must be lower case. The unsigned char
    // keeps std::tolower defined for bytes above 127.
    if (std::ranges::equal(name, text, {}, {}, [](unsigned char c) { return std::tolower(c); })) {
      return Color::Hex(rgb);
    }
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  std::string digits;
  // Short forms double each digit: #F80 becomes FF8800, then FF8800FF with full alpha. Two digits
  // become four and five stay five, so neither passes the length check.
  for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "FF";
  const auto rgba = digits.size() == 8 ? ParseNumber(digits, 16) : std::nullopt;
  if (!rgba) return std::nullopt;
  return Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 0xFF) / 255);
}

std::vector<TextRun> ParseMarkup(std::string_view text) {
  std::vector<TextRun> runs;
  OpenTags open;
  size_t start = 0;
  for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
    const size_t end = text.find_first_of("<>", at + 1);
    // If another opening bracket comes before the closing one, this one is plain text and the
    // search goes on from the next.
    if (end == text.npos || text[end] != '>') continue;
    const std::string_view tag = text.substr(at + 1, end - at - 1);
    const std::string_view picture = ValueOf(tag, "sprite name=");
    // Taken before Apply, which changes the style for what follows.
    const TextRun before = open.Run(text.substr(start, at - start));
    // `start` stays where it is, so a refused tag becomes part of the run around it.
    if (picture.empty() && !open.Apply(tag)) continue;
    if (!before.text.empty()) runs.push_back(before);
    // The run keeps the tag as its text, which AddPieces spells out when no sprite has that name.
    if (!picture.empty()) runs.push_back(open.Run(text.substr(at, end + 1 - at), picture));
    start = end + 1;
  }
  if (start < text.size()) runs.push_back(open.Run(text.substr(start)));
  return runs;
}

std::string StripTags(std::string_view text) {
  std::string plain;
  for (const TextRun& run : ParseMarkup(text)) {
    if (run.picture.empty()) plain += run.text;
  }
  return plain;
}

}  // namespace orv
