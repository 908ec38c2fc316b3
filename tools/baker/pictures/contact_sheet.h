// Labelled grids of sprites, for looking at the art without starting the game.
#pragma once

#include "baker/support.h"

namespace orv::baker {

struct ContactSheetOptions {
  fs::path output;
  int cell = 300;   // the longer side of a picture, in pixels
  int columns = 0;  // 0: as many as keep the sheet about square
  std::string background = "#DDEBF2";
  std::vector<std::string> only;    // if any, a sprite's name must hold one of these
  std::vector<std::string> except;  // and none of these
};

// Draws the sprites of source sheets. Returns how many.
size_t PreviewSheets(const std::vector<fs::path>& sheets, const fs::path& partsFolder,
                     const ContactSheetOptions& options);

// Draws the baked sprites whose names start with one of the prefixes, as the game finds them. Returns how
// many.
size_t PreviewBaked(const fs::path& data, const std::vector<std::string>& prefixes,
                    const ContactSheetOptions& options);

}  // namespace orv::baker
