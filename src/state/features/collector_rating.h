// Being rated by the collectors' committee: the fee, the verdict, the rank and its reward.
#pragma once

namespace orv {
struct CollectReward2Args;
}

namespace orv::CollectorRating {

inline constexpr int kBestRank = 1;
inline constexpr int kLastRank = 100;
// The section of the tutorial that shows the committee's button.
inline constexpr int kRatingTutorial = 3;

bool IsTopLevel();
int Price();
// Pays the fee, which the caller has checked, and scores the park. True when that earns the next level.
bool Rate();
// Where the last total stands between the lowest that passes the level now held and its standard.
int Rank();
// The reward of the level now held. A better rank gets more.
CollectReward2Args Reward();
// Sends it to the reward pop-out.
void SendReward();
// The committee arrives, for a limited time, and its tutorial may start again if it was cut off.
void BeginOffer();
// The committee leaves, until its next visit.
void EndOffer();

}  // namespace orv::CollectorRating
