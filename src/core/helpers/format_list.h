#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orv {

// Format, for table texts whose number of values is only known from their row.
std::string FormatList(std::string_view pattern, std::span<const std::string> values);

}  // namespace orv
