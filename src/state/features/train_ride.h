// Sending the sightseeing train off.
#pragma once

#include "core/time/date_time.h"
#include "engine/base/math.h"

namespace orv::TrainRide {

bool IsReady();
bool HasRunsLeftToday();
// When a train that is not ready will be. Starts the wait if none is running.
DateTime NextDeparture();
// Starts a run and pays its tickets, with icons flying from a point of the screen.
void Depart(Vec2 from);

}  // namespace orv::TrainRide
