// The parts of the collector rating. CollectorRateStruct::StartRate gathers them.
#pragma once

#include <array>

#include "state/records/activity_records.h"
#include "state/records/possessions.h"

namespace orv::FunctionScript {

int GetRoomRate(const HouseInfo& houseInfo);
int GetTotalRoomRate();
// Laid out like CollectorRateStruct::toyScore and badgeScore.
std::array<int, 7> GetToyRate();
std::array<int, 3> GetBadgeRate();
// Draws a bad and a good remark afresh at every call.
OtherRateStruct GetOtherRate();

}  // namespace orv::FunctionScript
