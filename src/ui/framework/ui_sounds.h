#pragma once

// Rows of the sound table that all windows share.
namespace orv::UISound {

inline constexpr int kOpen = 1;
inline constexpr int kPick = 2;
inline constexpr int kClose = 3;
inline constexpr int kTab = 9;
inline constexpr int kHelp = 10;
inline constexpr int kRefusal = 37;

}  // namespace orv::UISound
