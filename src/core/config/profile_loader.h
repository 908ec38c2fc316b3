#pragma once

#include <string_view>

#include "core/config/game_config_data.h"

namespace orv {

inline constexpr char kDefaultProfile[] = "release";

// Reads profiles/NAME.json of the packaged data. Throws, naming the file, when it is missing or unusable.
GameConfigData LoadProfile(std::string_view name);

}  // namespace orv
