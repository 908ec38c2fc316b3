/*
 * Gives the table checks a common way to report a broken rule, plus small predicates on numbers,
 * item kinds and texts. A failed Require is recorded at the caller's own file and line and the
 * test runs on, so one run can list several broken rows.
 */
#include "tests/content/content_check.h"

#include <cmath>

namespace orv {

void Require(bool holds, const char* condition, const char* file, int line) {
  if (!holds) ADD_FAILURE_AT(file, line) << "The content breaks: " << condition;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  while (first <= last) numbers.push_back(first++);
  return numbers;
}

bool Between(double value, double low, double high) {
  return value >= low && value <= high;
}

bool OneOf(int value, const std::vector<int>& choices) {
  return std::ranges::count(choices, value) > 0;
}

bool IsWhole(float value) {
  return value == std::floor(value);
}

bool IsKind(int kind, std::initializer_list<ItemType> kinds) {
  return std::ranges::count(kinds, static_cast<ItemType>(kind)) > 0;
}

bool IsPlainKind(int kind) {
  using enum ItemType;
  return IsKind(kind, {Coin, Heart, MHTicket, Wrench, OhPoint, WheelTicket});
}

bool FitsArguments(const std::string& text, std::size_t count) {
  // Whatever the arguments will fill is cut from a copy, and a brace left over means failure. With
  // count 1, "{0} of {1}" leaves " of {1}" and fails.
  std::string rest = text;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string placeholder = '{' + std::to_string(i) + '}';
    while (rest.find(placeholder) != std::string::npos)
      rest.erase(rest.find(placeholder), placeholder.size());
    // The forms that a count chooses from: "{0|kind|kinds}".
    const std::string forms = '{' + std::to_string(i) + '|';
    for (std::size_t at = rest.find(forms); at != std::string::npos; at = rest.find(forms)) {
      const std::size_t end = rest.find('}', at);
      // An unclosed form stays in place, so its brace fails the text.
      if (end == std::string::npos) break;
      rest.erase(at, end + 1 - at);
    }
  }
  return !text.empty() && rest.find_first_of("{}") == std::string::npos;
}

bool IsDialogue(const std::string& text) {
  return !text.empty() && text.find('<') == std::string::npos;
}

}  // namespace orv
