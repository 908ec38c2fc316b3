#pragma once

// Text is UTF-8 everywhere. A byte that is not part of a valid character reads as U+FFFD.

#include <string>
#include <string_view>

namespace orv {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the character that starts at `at`, which must lie inside the text, and moves `at` past it.
char32_t NextCharacter(std::string_view text, size_t& at);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

int CountCharacters(std::string_view text);
// The first `count` characters, or all of a shorter text.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace orv
