/*
 * Supplies the game's present time from a replaceable UTC source, and formats countdowns.
 */
#include "core/time/game_time.h"

#include <algorithm>
#include <chrono>

#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "engine/engine.h"

namespace orv {

DateTime GameClock::DeviceUtcNow() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // The system clock counts from 1970 in its own unit, so the count is cast to ticks before the
  // shift to year 1.
  return DateTime::FromUnixTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

DateTime UtcNow() {
  return Service<GameClock>().utcSource();
}

DateTime FunctionScript::GetCurrentTime() {
  // The offset is added after the conversion, so it moves the reading without changing which zone
  // offset applies.
  return UtcNow().ToLocalTime() + Service<GameClock>().offset;
}

std::string FunctionScript::PrintTime(TimeSpan duration, bool shownSec, bool isChineseChar) {
  const TimeSpan left = std::max(duration, TimeSpan{});
  // Days are folded into hours: one day, two hours and three minutes shows as "26:03", not
  // "02:03".
  const int hours = left.Days() * 24 + left.Hours();
  std::string text;
  // Spelt-out units are words, and so are translated.
  const auto unit = [isChineseChar](const char* word) {
    return isChineseChar ? AllExtension::ToLocal(word) : "";
  };
  if (hours > 0) text += Format("{:02}", hours) + (isChineseChar ? unit("时") : ":");
  text += Format("{:02}", left.Minutes()) + unit("分");
  if (shownSec) text += Format(isChineseChar ? "{:02}" : ":{:02}", left.Seconds()) + unit("秒");
  return text;
}

}  // namespace orv
