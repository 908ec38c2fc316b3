#pragma once

// The words of a script. Faults are thrown as runtime errors.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

using Arguments = std::span<const std::string>;

// Splits at spaces outside double quotes, up to a word that starts with #.
std::vector<std::string> SplitWords(std::string_view line);
std::string JoinWords(Arguments words);
double ToNumber(std::string_view word);

}  // namespace orv
