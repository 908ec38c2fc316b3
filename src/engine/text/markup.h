#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace orv {

// A stretch of rich text in one style. Its views point into the parsed text.
struct TextRun {
  std::string_view text;  // for a picture, the tag itself
  std::optional<Color> color;
  float size = 0;  // 0 is the size of the style
  std::string_view picture;
};

// Splits a text at its tags. One that is unknown, malformed or closes nothing stays as text; one that is
// never closed holds to the end.
std::vector<TextRun> ParseMarkup(std::string_view text);

// A name such as "red", or # and 3, 4, 6 or 8 hexadecimal digits.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace orv
