#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace orv {

std::string FormatArgs(std::string_view pattern, fmt::format_args args);

// Fills "{0}", "{1}"... (or "{}"). Patterns also come from tables, so a broken one is logged and returned as
// it stands instead of throwing.
//
// "{0|kind|kinds}" is its first form when value 0 is one, and its second otherwise, so that a translation can
// count in its own grammar: "{0} {0|kind|kinds} of {0|badge|badges}". A text that shows 1, once its tags are
// left out, is one too.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatArgs(pattern, fmt::make_format_args(args...));
}

}  // namespace orv
