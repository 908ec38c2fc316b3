/*
 * Holds one shared text colour and the names by which list-item templates are referred to.
 */
#pragma once

#include "engine/base/color.h"

namespace orv::Const {

inline constexpr Color brownTxtCol = Color::Hex(0x65361B);

// Names of the list-item templates.
inline constexpr char SingleAchievementItem[] = "SingleAchievementItem";
// The text is not always the same as the constant's name, so a search for one can miss the uses of
// the other.
inline constexpr char SingleBuyerItem[] = "SingleBuyer";
inline constexpr char SingleTravelItem[] = "SingleTravelItem";
inline constexpr char SingleTravelGroupItem[] = "SingleTraveGroupItem";
inline constexpr char SingleTravelGroupItem_ChooseGroup[] = "SingleTravelGroupItem_ChooseGroup";
inline constexpr char SingleTradePack[] = "SingleTradePack";
inline constexpr char SingleReward_Travel[] = "SingleReward_Travel";

}  // namespace orv::Const
