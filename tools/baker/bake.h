// A whole bake: pictures, sounds, puppets and the font, from the assets folder to the data folder.
#pragma once

#include "baker/support.h"

namespace orv::baker {

struct BakeOptions {
  fs::path assets;
  fs::path data;
  fs::path cache;
  fs::path font;
  fs::path soundFont;
};

void Bake(const BakeOptions& options);

}  // namespace orv::baker
