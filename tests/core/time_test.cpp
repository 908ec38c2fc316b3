/*
 * Fixes the behaviour of dates, the game clock and the printed time left. Tests whose results
 * depend on local time set a zone first, so they do not vary with the machine. The zone strings
 * follow POSIX, where the sign is reversed: "CST-8" lies eight hours ahead of UTC.
 */
#include <gtest/gtest.h>

#include "core/config/game_config_data.h"
#include "core/config/tables.h"
#include "core/time/game_time.h"
#include "engine/engine.h"
#include "tests/support/time_zone.h"

namespace orv {
namespace {

DateTime Iso(std::string_view text) {
  // value() throws when the text is no date, so a mistyped test input fails loudly.
  return DateTime::ParseIso(text).value();
}

TEST(DateTime, WritesAnOffsetOnlyForLocalTimes) {
  const ScopedTimeZone zone("CST-8");
  const DateTime local = Iso("2024-05-01T05:45:10.1234500Z");
  EXPECT_EQ(local.ToIso(), "2024-05-01T13:45:10.12345+08:00");
  // 00:15 at five and a half hours behind UTC is 05:45 UTC, the same instant as above.
  EXPECT_EQ(Iso("2024-05-01T00:15:10.12345-05:30"), local);
  EXPECT_EQ(local.ToString(), "05/01/2024 13:45:10");
  // The plain format holds neither a fraction nor a zone, so both are gone after reading it back.
  EXPECT_EQ(DateTime::Parse(local.ToString())->ToIso(), "2024-05-01T13:45:10");
  EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
}

TEST(DateTime, FollowsDaylightSaving) {
  const ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
  EXPECT_EQ(Iso("2024-03-10T06:59:00Z").ToIso(), "2024-03-10T01:59:00-05:00");
  // One minute later in UTC the local clock jumps from 01:59 to 03:00, and the offset changes with
  // it.
  EXPECT_EQ(Iso("2024-03-10T07:00:00Z").ToIso(), "2024-03-10T03:00:00-04:00");
}

TEST(DateTime, RefusesWhatIsNoDate) {
  // Among these are a 29 February outside a leap year, hour 24, year 0, a point without digits, an
  // offset without minutes and a trailing space.
  for (const char* text :
       {"", "2024-05-01", "2023-02-29T00:00:00", "2024-05-01T24:00:00", "0000-01-01T00:00:00",
        "2024-05-01T13:45:10.", "2024-05-01T13:45:10+8", "2024-05-01T13:45:10 "}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
  // The month comes first, so 13 is out of range.
  EXPECT_FALSE(DateTime::Parse("13/01/2024 00:00:00"));
}

TEST(DateTime, ArithmeticCrossesDaysAndStaysInRange) {
  EXPECT_EQ(Iso("2024-02-28T23:59:59").AddDays(1).Date().AddSeconds(1), Iso("2024-02-29T00:00:01"));
  // Added seconds are rounded to whole milliseconds: 1.2346 becomes 1.235.
  EXPECT_EQ(Iso("2024-01-01T00:00:00").AddSeconds(1.2346), Iso("2024-01-01T00:00:01.235"));
  // Results beyond either end of the calendar stop at that end instead of overflowing.
  EXPECT_EQ(Iso("2024-01-01T00:00:00").AddDays(1e30).Split().year, 9999);
  EXPECT_EQ(DateTime().AddSeconds(-1), DateTime());
}

TEST(DateTime, PacksALocalTimeAsUtc) {
  const ScopedTimeZone zone("CST-8");
  const DateTime noon = Iso("2024-05-01T12:00:00+08:00");
  // A local time is stored as its UTC ticks, here those of 04:00, with the top bit set as a mark
  // for local.
  EXPECT_EQ(noon.ToBinary(), INT64_MIN + 638501328000000000);
  EXPECT_EQ(DateTime::FromBinary(noon.ToBinary()), noon);
  // Eight hours before tick 0 would be negative as UTC, yet this value has to survive the round
  // trip.
  const DateTime earliest(0, DateTimeKind::Local);
  EXPECT_EQ(DateTime::FromBinary(earliest.ToBinary()), earliest);
  EXPECT_EQ(DateTime::FromBinary(noon.ToUniversalTime().ToBinary())->ToIso(), "2024-05-01T04:00:00Z");
  // The ticks in this number lie beyond the year 9999.
  EXPECT_FALSE(DateTime::FromBinary((1LL << 62) - 1));
}

TEST(GameTime, TheDebugOffsetMovesNowButNotUtc) {
  const ScopedTimeZone zone("CST-8");
  Engine engine;
  // 10:00 is read as local time, which makes 02:00 UTC. The 24 hours are added to the game's
  // present time, while UtcNow() stays where it was.
  Service<GameClock>() = {[] { return Iso("2030-01-01T10:00:00").ToUniversalTime(); },
                          TimeSpan::FromHours(24)};
  EXPECT_EQ(FunctionScript::GetCurrentTime().ToIso(), "2030-01-02T10:00:00+08:00");
  EXPECT_EQ(UtcNow().ToIso(), "2030-01-01T02:00:00Z");
}

TEST(GameTime, PrintsTimeLeft) {
  // Fractions are cut, so 59.9 shows 59. Hours vanish when they are 0 and seconds are shown, and
  // they run past 24: 93900 s is 26 h 5 min. Negative spans print as zero.
  const struct {
    double seconds;
    bool shownSec, chinese;
    const char* text;
  } cases[] = {{3723, true, false, "01:02:03"}, {3723, true, true, "01时02分03秒"},
               {59.9, true, false, "00:59"},    {59, true, true, "00分59秒"},
               {93900, false, false, "26:05"},  {93784, true, false, "26:03:04"},
               {-75, true, false, "00:00"}};
  Engine engine;
  for (const auto& c : cases) {
    EXPECT_EQ(FunctionScript::PrintTime(TimeSpan::FromSeconds(c.seconds), c.shownSec, c.chinese), c.text);
  }
}

TEST(GameTime, SpeltOutUnitsAreTranslated) {
  Engine engine;
  for (auto [id, unit, english] : {std::tuple(1, "时", "h "), {2, "分", "m "}, {3, "秒", "s"}})
    Service<Tables>().Add(LocalizationInfo{.id = id, .chineseValue = unit, .englishValue = english});
  GameConfig().languageType = LanguageType::English;
  EXPECT_EQ(FunctionScript::PrintTime(TimeSpan::FromSeconds(3723), true, true), "01h 02m 03s");
  // The space at the end belongs to the translated unit "m " and is kept although nothing follows
  // it.
  EXPECT_EQ(FunctionScript::PrintTime(TimeSpan::FromSeconds(1800), false, true), "30m ");
  EXPECT_EQ(FunctionScript::PrintTime(TimeSpan::FromSeconds(1800), true, false), "30:00");
}

}  // namespace
}  // namespace orv
