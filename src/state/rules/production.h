// What the park earns, and the rewards that are scaled to it.
#pragma once

namespace orv::FunctionScript {

enum class TimeType { Hour, Minute, Second };

// Coins a production period from all houses.
int GetTotalRoomCoinProduct();
// Tickets a train run.
int GetTotalRoomMhTicketProduct();
// The production period and the wait between trains in seconds, with their bonuses.
float GetProductPeriod();
float GetTrainCD();
float GetRewardCoinPerSec();
// Whole units of time since the last save.
int GetOfflineTimeToInt(TimeType type);
// What time away earns, before a video doubles it: nothing below `OfflineStart`, and at most `OfflineMax`.
int GetOfflineCoins(int awaySeconds);
// The tickets of the advertisement offer.
int GetAPopOutADTicket();
// The coins a visitor drops after one play at a facility.
int GetPlayNum();

}  // namespace orv::FunctionScript
