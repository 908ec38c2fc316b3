#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace orv {

struct Sprite;

// The palette. Ribbons, buttons, cards, tags, slots, bars and backdrops all come in each of these.
// On buttons: Leaf confirms and claims, Butter pays, Sky shows a video, Orange goes somewhere, Coral refuses.
enum class Tone { Leaf, Butter, Orange, Coral, Pink, Lilac, Sky, Mint, Cream, Stone };

namespace theme {

inline constexpr Color kInk = Color::Hex(0x65361B);
// For light, sparks and flashes.
inline constexpr Color kSunlight = Color::Hex(0xFFE98A);
// The tint that turns something not yet found into a silhouette.
inline constexpr Color kSilhouette = Color::Hex(0x3A2414, 0.45f);

Color ColorOf(Tone tone);
// Toned("card", Tone::Sky) is the picture "UI/card_sky".
const Sprite* Toned(std::string_view kind, Tone tone, std::string_view suffix = {});
// The tone of a quality or level, from 1 to 5.
Tone QualityTone(int quality);
// A different cheerful tone for each row of a list.
Tone CycleTone(int index);

}  // namespace theme

}  // namespace orv
