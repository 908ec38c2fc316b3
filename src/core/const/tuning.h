#pragma once

// Tuning numbers that are fixed in code; those that designers change are in SValue.
namespace orv::Const {

inline constexpr int maxQueueCount = 3;         // visitors waiting at one facility
inline constexpr int maxWalkingOhMan = 25;      // visitor cap by day
inline constexpr int minWalkingOhMan = 10;      // visitor cap by night
inline constexpr float standbyDuration = 2.0f;  // seconds without a touch before the name labels hide
inline constexpr float playChance = 0.7f;
inline constexpr float adFillGapRatop_Coin = 0.3f;
inline constexpr int tabCountInGalleryPage = 9;

}  // namespace orv::Const
