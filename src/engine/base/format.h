#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace orv {

std::string FormatArgs(std::string_view pattern, fmt::format_args args);

// Fills "{0}", "{1}"... (or "{}"). Patterns also come from tables, so a broken one is logged and returned as
// it stands instead of throwing.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatArgs(pattern, fmt::make_format_args(args...));
}

}  // namespace orv
