/*
 * Formats a run-time number of strings by packing them into fmt's dynamic argument store, in list
 * order.
 */
#include "core/helpers/format_list.h"

#include <fmt/args.h>

#include "engine/base/format.h"

namespace orv {

std::string FormatList(std::string_view pattern, std::span<const std::string> values) {
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  for (const std::string& value : values) args.push_back(value);
  return FormatArgs(pattern, args);
}

}  // namespace orv
