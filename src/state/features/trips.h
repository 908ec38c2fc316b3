#pragma once

#include "core/time/date_time.h"

namespace orv {

struct CollectReward2Args;
struct TravelProgress;

// Sending the park's visitors on trips, and collecting what they bring back.
namespace Trips {

// Draws the first offers and arms their redraw, where that has not been done. Returns the time of the redraw.
DateTime PrepareOffers();
bool HasTripsLeftToday();
// The slot's coins with the player's bonus.
int CoinReward(const TravelProgress& slot);
void Start(TravelProgress& slot);
// Marks a finished trip claimed. The bundle is still to be shown and granted.
CollectReward2Args Claim(TravelProgress& slot);
// Puts the red dot out when no trip waits to be claimed.
void SettleRedDot();

}  // namespace Trips
}  // namespace orv
