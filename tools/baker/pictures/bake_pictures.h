// Packs the sprites of assets/pictures into atlas pages and writes pictures/index.json.
#pragma once

#include "baker/cache.h"
#include "baker/data_folder.h"

namespace orv::baker {

void BakePictures(const fs::path& assets, const Cache& cache, DataFolder& data);

}  // namespace orv::baker
