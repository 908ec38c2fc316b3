/*
 * Fills patterns with fmt after settling the count forms, which fmt does not know. A pattern
 * without '|' goes straight to fmt. Otherwise WithForms copies it, putting in place of each
 * counted field the form that ChosenForm picks by its value, and fmt then fills what remains. The
 * helpers report a bad pattern by throwing fmt's own error, which FormatArgs catches together with
 * those from fmt.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <type_traits>

#include "engine/base/log.h"

namespace orv {
namespace {

using Value = fmt::basic_format_arg<fmt::format_context>;

// Without the tags around it, as in "<color=#009800>1</color>".
bool ShowsOne(std::string_view text) {
  std::string shown;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '<') {
      shown += text[at];
    } else if (const size_t end = text.find('>', at); end != std::string_view::npos) {
      // Jumps to the '>', which the loop then steps over. A '<' that is never closed is dropped
      // alone, and the text after it still counts.
      at = end;
    }
  }
  return shown == "1";
}

bool IsOne(const Value& value) {
  return fmt::visit_format_arg(
      [](auto given) {
        using T = decltype(given);
        // These two are arithmetic types as well, so they must be ruled out first, or `true` would
        // count as one.
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char>) {
          return false;
        } else if constexpr (std::is_arithmetic_v<T>) {
          return given == 1;
        } else if constexpr (std::is_same_v<T, const char*>) {
          return ShowsOne(given);
        } else if constexpr (std::is_same_v<T, fmt::string_view>) {
          return ShowsOne({given.data(), given.size()});
        } else {
          return false;
        }
      },
      value);
}

// The form that "N|one|other", the inside of a field, chooses; nothing when the field is an ordinary one.
std::optional<std::string_view> ChosenForm(std::string_view field, fmt::format_args args) {
  const size_t bar = field.find('|');
  if (bar == std::string_view::npos) return std::nullopt;
  const size_t second = field.find('|', bar + 1);
  // Exactly two bars are allowed: "0|kind" and "0|a|b|c" both throw.
  if (second == std::string_view::npos || field.find('|', second + 1) != std::string_view::npos)
    throw fmt::format_error("the forms of a count are two, split by '|'");
  int index = -1;
  const std::string_view number = field.substr(0, bar);
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
  // The whole text before the first bar must be a number, so an empty one, "0:d" and "-1" are all
  // refused.
  if (error != std::errc() || end != number.data() + number.size() || index < 0)
    throw fmt::format_error("the forms of a count need the number of its value");
  const Value value = args.get(index);
  // An index past the last argument gives an empty value.
  if (!value) throw fmt::format_error(fmt::format("there is no value {} to count", index));
  // In "0|kind|kinds" the bars are at 1 and 6, so the first form is the 4 characters from 2 and
  // the second starts at 7.
  return IsOne(value) ? field.substr(bar + 1, second - bar - 1) : field.substr(second + 1);
}

// The pattern with each "{N|one|other}" replaced by one of its forms, and everything else as it was.
std::string WithForms(std::string_view pattern, fmt::format_args args) {
  constexpr size_t kNone = std::string_view::npos;
  std::string chosen;
  size_t at = 0;
  while (at < pattern.size()) {
    const size_t open = pattern.find('{', at);
    const size_t close = open == kNone ? kNone : pattern.find('}', open);
    // With no complete field left, the rest is copied as it is, and fmt judges any unclosed brace.
    if (close == kNone) break;
    chosen += pattern.substr(at, open - at);
    // An escaped brace is copied as a pair, so that its second half is not taken for the start of
    // a field.
    if (pattern.substr(open, 2) == "{{") {
      chosen += "{{";
      at = open + 2;
      continue;
    }
    const std::string_view field = pattern.substr(open, close + 1 - open);
    const auto form = ChosenForm(field.substr(1, field.size() - 2), args);
    // An ordinary field keeps its braces for fmt to fill; a chosen form goes in without them, as
    // plain text.
    chosen += form ? *form : field;
    at = close + 1;
  }
  return chosen += pattern.substr(at);
}

}  // namespace

std::string FormatArgs(std::string_view pattern, fmt::format_args args) {
  try {
    if (pattern.find('|') == std::string_view::npos) return fmt::vformat(pattern, args);
    return fmt::vformat(WithForms(pattern, args), args);
  } catch (const fmt::format_error& error) {
    LogError(fmt::format("cannot fill in \"{}\": {}", pattern, error.what()));
    return std::string(pattern);
  }
}

}  // namespace orv
