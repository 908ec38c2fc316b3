/*
 * Gives the palette its colours and pictures. One table holds a name and a base colour for each
 * tone; ColorOf reads the colour, and Toned builds a sprite path from the name.
 */
#include "ui/framework/theme/tone.h"

#include <algorithm>
#include <array>

#include "engine/base/format.h"
#include "engine/scene/sprite_renderer.h"

namespace orv::theme {
namespace {

struct Swatch {
  const char* name;
  uint32_t base;
};

// Indexed by Tone, so the rows must keep the order of that enum.
constexpr Swatch kSwatches[] = {{"leaf", 0x7FC84E},  {"butter", 0xFFD04A}, {"orange", 0xFF9C47},
                                {"coral", 0xF9675B}, {"pink", 0xFFA6BE},   {"lilac", 0xB39AF2},
                                {"sky", 0x6CC7F5},   {"mint", 0x6FDAB9},   {"cream", 0xFFF3D9},
                                {"stone", 0xD8CCC4}};

const Swatch& SwatchOf(Tone tone) {
  return kSwatches[static_cast<int>(tone)];
}

}  // namespace

Color ColorOf(Tone tone) {
  return Color::Hex(SwatchOf(tone).base);
}

const Sprite* Toned(std::string_view kind, Tone tone, std::string_view suffix) {
  return RequireSprite(Format("UI/{0}_{1}{2}", kind, SwatchOf(tone).name, suffix));
}

Tone QualityTone(int quality) {
  constexpr std::array kTones{Tone::Leaf, Tone::Sky, Tone::Lilac, Tone::Orange, Tone::Butter};
  // Clamped before the lookup, so 0 gives Leaf and 9 gives Butter.
  return kTones[std::clamp<int>(quality, 1, kTones.size()) - 1];
}

Tone CycleTone(int index) {
  constexpr std::array kTones{Tone::Pink, Tone::Sky, Tone::Butter, Tone::Mint, Tone::Lilac, Tone::Orange};
  // Starts over after six: index 7 gives Sky, as 1 does.
  return kTones[static_cast<size_t>(index) % kTones.size()];
}

}  // namespace orv::theme
