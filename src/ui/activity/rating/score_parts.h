#pragma once

#include <array>

#include "ui/framework/theme/tone.h"

namespace orv {

// How the four parts of a rating are shown, in the window and on the score sheet.
struct ScorePart {
  const char* name;
  const char* icon;
  Tone tone;
};

inline constexpr std::array<ScorePart, 4> kScoreParts{{{"收藏屋", "Achievements/house", Tone::Mint},
                                                       {"玩偶", "UI/portrait_default", Tone::Pink},
                                                       {"徽章", "Icons/徽章币", Tone::Lilac},
                                                       {"其他", "UI/icon_gift", Tone::Sky}}};

}  // namespace orv
