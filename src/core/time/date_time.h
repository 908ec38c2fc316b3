#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  std::int64_t ticks = 0;

  // Fractions are kept to the millisecond.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }

  // The parts of the span as a clock would show them.
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
};

enum class DateTimeKind { Unspecified, Utc, Local };

// A reading of a calendar clock, in ticks since 0001-01-01 00:00, held within the years 1 to 9999.
// Comparisons and differences look at the reading alone; the kind only matters when converting or writing.
class DateTime {
 public:
  struct Parts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  constexpr DateTime() = default;  // the earliest date
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Nothing when the parts name no real date or time of day.
  static std::optional<DateTime> FromParts(const Parts& parts, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixTicks(std::int64_t ticks);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  Parts Split() const;
  DateTime Date() const;  // midnight at the start of this day

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  // By the device's time zone. A time without a kind is taken to be in the other form.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // "05/01/2024 13:45:10", whatever the device's language; the fraction of a second is dropped.
  std::string ToString() const;
  static std::optional<DateTime> Parse(std::string_view text);

  // "2024-05-01T13:45:10.1234567+08:00"; only a local time has an offset. One read with an offset is local.
  std::string ToIso() const;
  static std::optional<DateTime> ParseIso(std::string_view text);

  // The time and its kind in one number. A local time is packed as UTC, so it survives a change of zone.
  std::int64_t ToBinary() const;
  static std::optional<DateTime> FromBinary(std::int64_t packed);

  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
  DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.ticks, kind_); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace orv
