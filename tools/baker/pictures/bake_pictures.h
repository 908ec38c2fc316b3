// Packs the sprites of assets/pictures into atlas pages and writes pictures/index.json.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "baker/cache.h"
#include "baker/data_folder.h"
#include "baker/pictures/image.h"

namespace orv::baker {

void BakePictures(const fs::path& assets, const Cache& cache, DataFolder& data);

// A baked page of pictures/index.json, its bands put together.
Image ReadPage(const fs::path& pictures, const nlohmann::json& page);

}  // namespace orv::baker
