#pragma once

#include <functional>
#include <string>

#include "core/time/date_time.h"

namespace orv {

// The calendar clock that the whole game reads, as Service<GameClock>(). Tests and the play driver give it
// another source; the developer panel shifts it.
struct GameClock {
  static DateTime DeviceUtcNow();

  std::function<DateTime()> utcSource = DeviceUtcNow;
  TimeSpan offset;  // GameData's OffsetTime; never saved
};

// The present in UTC, without the debug offset: for play time and reports.
DateTime UtcNow();

namespace FunctionScript {

// The game's "now": local time plus the debug offset. Every deadline and countdown uses it.
DateTime GetCurrentTime();

// Time left, as "01:02:03" or "01时02分03秒". Hours are left out when there are none; a negative span is
// zero.
std::string PrintTime(TimeSpan duration, bool shownSec, bool isChineseChar);

}  // namespace FunctionScript
}  // namespace orv
