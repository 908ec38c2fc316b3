/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and truncating all step through
 * NextCharacter, so they agree on where a character ends, in malformed text too. Both directions
 * use kSmallest to tie a code to its length.
 */
#include "engine/base/utf8.h"

#include <bit>

namespace orv {
namespace {

// Indexed by the number of bytes that follow the first.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};

constexpr bool IsCharacter(char32_t code) {
  return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

char32_t NextCharacter(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const size_t following = std::countl_one(lead) - 1;
  // A stray continuation byte gives 0 here and a lead of 0xF8 or more gives at least 4. As `at`
  // has moved past the lead alone, a bad sequence costs one byte and reading resumes at the next.
  if (following < 1 || following > 3 || at + following > text.size()) return kReplacementCharacter;
  char32_t code = lead & (0x3F >> following);
  for (const char byte : text.substr(at, following)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (byte & 0x3F);
  }
  // Overlong forms fail here: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
  if (code < kSmallest[following] || !IsCharacter(code)) return kReplacementCharacter;
  at += following;
  return code;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t at = 0; at < text.size();) characters += NextCharacter(text, at);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t code : characters) {
    if (!IsCharacter(code)) code = kReplacementCharacter;
    int following = 3;
    while (code < kSmallest[following]) --following;
    // U+20AC has two following bytes: 0xE0 | 0x2 gives E2, then come 82 and AC.
    text += static_cast<char>(kLead[following] | code >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  }
  return text;
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (size_t at = 0; at < text.size(); ++count) NextCharacter(text, at);
  return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  size_t at = 0;
  for (; count > 0 && at < text.size(); --count) NextCharacter(text, at);
  return text.substr(0, at);
}

}  // namespace orv
