#pragma once

#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace orv {

// A change of state. Takes a Format pattern when given arguments.
void LogCyan(std::string_view line);
// Something that should not have happened.
void LogRed(std::string_view line);
// An inconsistency in the tables or the state: a red line that begins "需要检查：".
void LogCheck(std::string_view line);

template <class First, class... Rest>
void LogCyan(std::string_view pattern, const First& first, const Rest&... rest) {
  LogCyan(Format(pattern, first, rest...));
}

template <class First, class... Rest>
void LogRed(std::string_view pattern, const First& first, const Rest&... rest) {
  LogRed(Format(pattern, first, rest...));
}

template <class First, class... Rest>
void LogCheck(std::string_view pattern, const First& first, const Rest&... rest) {
  LogCheck(Format(pattern, first, rest...));
}

// How log lines spell a flag.
constexpr const char* LogText(bool flag) {
  return flag ? "True" : "False";
}

}  // namespace orv
