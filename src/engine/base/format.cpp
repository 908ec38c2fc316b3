#include "engine/base/format.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace orv {

std::string FormatArgs(std::string_view pattern, fmt::format_args args) {
  try {
    return fmt::vformat(pattern, args);
  } catch (const fmt::format_error& error) {
    LogError(fmt::format("cannot fill in \"{}\": {}", pattern, error.what()));
    return std::string(pattern);
  }
}

}  // namespace orv
