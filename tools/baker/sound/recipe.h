// Sound effects as text: each is a few layers, played from notes or synthesized. See docs/assets.md.
#pragma once

#include "baker/support.h"

namespace orv::baker {

struct Layer {
  std::string where;
  double start = 0;                  // seconds
  double decibels = 0;               // of its peak, against the other layers'
  std::string score;                 // a whole ABC tune; empty for a synthesized layer
  std::vector<std::string> effects;  // for sox
};

struct Recipe {
  std::string name;
  std::string where;
  std::string text;  // the layers' words, without layout or comments
  std::vector<Layer> layers;
};

std::vector<Recipe> ReadRecipes(const fs::path& path);

}  // namespace orv::baker
