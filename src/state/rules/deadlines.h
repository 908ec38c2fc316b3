// The keys of the deadlines that come in families, and what is left of a deadline.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/time/date_time.h"

namespace orv::Deadline {

// These two are armed with the same id as their para1.
std::string TravelKey(int destination);
std::string GachaKey(int machine);

std::string TimedBuildingKey(int buildingIndex);
std::string BuyerKey(int slot);
std::string UnlistKey(int slot);

bool IsArmed(std::string_view key);
// Nothing when the key is not armed. It changes when a recurring deadline fires.
std::optional<DateTime> DueAt(std::string_view key);
// Nothing when the key is not armed. Negative between its expiry and the clock's next tick.
std::optional<TimeSpan> TimeLeft(std::string_view key);
// Arms the key, or moves it, to that long from now.
void ArmIn(std::string_view key, TimeSpan wait);

// A player who quit while a famous visitor was waiting for an answer has neither the deadline nor the button
// left, and nobody would ever come again. Run at main-scene start, this sets the visits going once more.
void ResumeFamousVisits();

}  // namespace orv::Deadline
