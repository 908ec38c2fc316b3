/*
 * Reads a sprite's settings from its symbol and refuses those that can't be drawn or packed. The
 * symbol's sheet should have its templates applied first, since the atlas name may come from that
 * sheet's root.
 */
#include "baker/pictures/sprite.h"

#include <algorithm>
#include <cmath>

namespace orv::baker {
namespace {

constexpr double kMaxSide = 4080;  // with its padding, the largest texture every device takes

// The sheet "ui/buttons.svg" gives "ui-buttons", unless its root names an atlas; a symbol's own
// data-atlas goes before both.
std::string DefaultAtlas(const Sheet& sheet) {
  const std::string own = sheet.path.parent_path().filename().string() + "-" + sheet.path.stem().string();
  return sheet.root.Get("data-atlas", own);
}

}  // namespace

Sprite ReadSprite(const Element& symbol) {
  Sprite sprite{.name = symbol.Get("data-sprite"),
                .atlas = symbol.Get("data-atlas", DefaultAtlas(*symbol.owner))};
  std::ranges::copy(symbol.Numbers("viewBox", 4), sprite.box.begin());
  if (symbol.Find("data-slice")) sprite.slice = symbol.Numbers("data-slice", 4);
  if (symbol.Find("data-spokes")) {
    sprite.spokes = symbol.Numbers("data-spokes", 3);
    const double count = sprite.spokes[0];
    // Half a wedge's angle must stay below half its share of the circle. Six spokes allow 30
    // degrees: half width 10 at length 20 makes 26.6 and passes, 12 makes 31 and fails.
    if (count < 2 || count != std::round(count) || sprite.spokes[1] < 0 || sprite.spokes[2] <= 0 ||
        std::atan2(sprite.spokes[1], sprite.spokes[2]) >= std::acos(-1.0) / count) {
      throw BakeError(symbol.Where(), "sprite '" + sprite.name + "' has spokes that overlap or are empty");
    }
  }
  const double scale = symbol.Numbers("data-scale", 1, "1")[0];
  const auto texels = [&](double units) {
    // Rounded before the check, so 0.4 texels counts as empty.
    const double side = std::round(units * scale);
    if (side < 1 || side > kMaxSide) {
      throw BakeError(symbol.Where(), "sprite '" + sprite.name + "' is empty or too large for a texture");
    }
    return static_cast<int>(side);
  };
  sprite.width = texels(sprite.box[2]);
  sprite.height = texels(sprite.box[3]);
  return sprite;
}

}  // namespace orv::baker
