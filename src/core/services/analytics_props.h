#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/time/date_time.h"

namespace orv {

using AnalyticsValue = std::variant<int, double, bool, std::string, DateTime>;

// The named values of a report, written in place: {{Property_id, 3}, {Property_reason, "签到"}}.
struct AnalyticsProp {
  std::string name;
  AnalyticsValue value;

  bool operator==(const AnalyticsProp&) const = default;
};
using AnalyticsProps = std::vector<AnalyticsProp>;

}  // namespace orv
