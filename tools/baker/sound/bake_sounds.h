// Bakes the tunes of assets/music and the effects of assets/sound to Ogg, and writes sounds.json.
#pragma once

#include "baker/cache.h"
#include "baker/data_folder.h"

namespace orv::baker {

void BakeSounds(const fs::path& assets, const fs::path& soundFont, const Cache& cache, DataFolder& data);

}  // namespace orv::baker
