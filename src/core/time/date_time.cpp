/*
 * Turns calendar readings into tick counts and back, and writes and reads them as two text forms
 * and one packed number. The tick constructor clamps, so arithmetic stops at the ends of the
 * range, while FromParts and FromBinary give nothing for values outside it. Both parsers run a
 * Scanner over the text and leave the calendar check to FromParts. Conversions between local time
 * and UTC ask the system's time zone for the offset at the instant concerned.
 */
#include "core/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace orv {
namespace {

constexpr std::int64_t kDay = TimeSpan::kTicksPerDay;
constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01: 1969 years of 365 days plus 477 leap days.
constexpr int kUnixEpochDay = 719'162;
constexpr std::int64_t kUnixEpoch = kUnixEpochDay * kDay;
constexpr std::int64_t kMaxTicks = 3'652'059 * kDay - 1;  // the end of the year 9999
constexpr int kFractionDigits = 7;

// The packed form keeps the kind in the top two bits and the ticks in the 62 below. kMaxTicks is
// less than 2^62, so a valid reading never touches the kind bits.
constexpr std::uint64_t kLocalBit = 1ULL << 63;
constexpr std::uint64_t kUtcBit = 1ULL << 62;
constexpr std::int64_t kTicksCeiling = 1LL << 62;

// How far the device's clock is ahead of UTC at that instant, in ticks.
std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
  // Each side is cut to whole seconds before subtracting, so half a second before 1970 gives -1,
  // not 0.
  const std::time_t instant = utcTicks / kSecond - kUnixEpoch / kSecond;
  std::tm local{};
  // Whole minutes, as the text form can hold no more.
  return localtime_r(&instant, &local) ? local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute : 0;
}

// The zone can only be asked by UTC instant, so the local reading is first taken as UTC to get a
// near offset, then the corrected instant is asked. At +08:00, 13:45 leads to 05:45 UTC, whose
// offset is the answer.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
  return OffsetAtUtc(localTicks - OffsetAtUtc(localTicks));
}

// Reads a date's text from left to right; after one mismatch every later step fails too.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool AtDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }
  bool Finished() const { return ok_ && rest_.empty(); }

  // A mismatch leaves ok_ alone, so this can also test for optional parts. Number turns a missing
  // `end` into a failure.
  bool Skip(char wanted) {
    if (!rest_.starts_with(wanted)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // A number of exactly that many digits, followed by `end` if one is given.
  int Number(int digits, char end = '\0') {
    int value = 0;
    for (int i = 0; i < digits && ok_; ++i) {
      ok_ = AtDigit();
      if (!ok_) break;
      value = value * 10 + (rest_[0] - '0');
      rest_.remove_prefix(1);
    }
    if (end != '\0' && !Skip(end)) ok_ = false;
    return value;
  }

  void TimeOfDay(DateTime::Parts& parts) {
    parts.hour = Number(2, ':');
    parts.minute = Number(2, ':');
    parts.second = Number(2);
  }

  TimeSpan Fraction() {
    TimeSpan fraction;
    if (!Skip('.')) return fraction;
    std::int64_t weight = kSecond;
    // Each digit weighs a tenth of the one before: ".25" gives 2 x 1,000,000 + 5 x 100,000 =
    // 2,500,000 ticks. From the eighth digit on the weight is 0, so digits are read but add
    // nothing. A point with no digit after it fails.
    do {
      weight /= 10;
      fraction.ticks += Number(1) * weight;
    } while (ok_ && AtDigit());
    return fraction;
  }

  std::optional<TimeSpan> Offset() {
    if (Skip('Z')) return TimeSpan{};
    const bool behind = Skip('-');
    // No sign means that no offset was written, which is not a failure: ParseIso then leaves the
    // kind unspecified.
    if (!behind && !Skip('+')) return std::nullopt;
    const int hours = Number(2, ':');
    const auto offset = TimeSpan::FromMinutes(hours * 60 + Number(2));
    return behind ? -offset : offset;
  }

 private:
  std::string_view rest_;
  bool ok_ = true;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Clamping would let NaN through to the rounding, which has no valid result for it.
  if (std::isnan(seconds)) return {};
  constexpr double kLongest = static_cast<double>(kMaxTicks) / kSecond;
  // Clamped before rounding so that the result fits, and adding it to a valid reading cannot
  // overflow. For example, 1.2346 seconds becomes 1235 ms, or 12,350,000 ticks.
  return {std::llround(std::clamp(seconds, -kLongest, kLongest) * 1000) * kTicksPerMillisecond};
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks_(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)), kind_(kind) {}

std::optional<DateTime> DateTime::FromParts(const Parts& parts, DateTimeKind kind) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(parts.year, 1, 9999) || !within(parts.month, 1, 12) || !within(parts.day, 1, 31) ||
      !within(parts.hour, 0, 23) || !within(parts.minute, 0, 59) || !within(parts.second, 0, 59)) {
    return std::nullopt;
  }
  const auto date = std::chrono::year(parts.year) / parts.month / parts.day;
  // The ranges above still let through days such as 31 April, or 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;
  const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay;
  return DateTime(days * kDay + ((parts.hour * 60 + parts.minute) * 60 + parts.second) * kSecond, kind);
}

DateTime DateTime::FromUnixTicks(std::int64_t ticks) {
  return DateTime(kUnixEpoch + ticks, DateTimeKind::Utc);
}

DateTime::Parts DateTime::Split() const {
  const TimeSpan elapsed{ticks_};
  // Whole days since year 1 are moved to the 1970 base that the calendar types count from; the
  // remainder is the time of day.
  const std::chrono::year_month_day date{
      std::chrono::sys_days(std::chrono::days(elapsed.Days() - kUnixEpochDay))};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          elapsed.Hours(),
          elapsed.Minutes(),
          elapsed.Seconds()};
}

DateTime DateTime::Date() const {
  return DateTime(ticks_ - ticks_ % kDay, kind_);
}

DateTime DateTime::ToLocalTime() const {
  return kind_ == DateTimeKind::Local ? *this : DateTime(ticks_ + OffsetAtUtc(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  return kind_ == DateTimeKind::Utc ? *this : DateTime(ticks_ - OffsetAtLocal(ticks_), DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
  const Parts p = Split();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", p.month, p.day, p.year, p.hour, p.minute,
                     p.second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner in(text);
  Parts parts;
  // Digit counts are exact, so "5/1/2024 13:45:10" is refused for lack of leading zeros.
  parts.month = in.Number(2, '/');
  parts.day = in.Number(2, '/');
  parts.year = in.Number(4, ' ');
  in.TimeOfDay(parts);
  return in.Finished() ? FromParts(parts) : std::nullopt;
}

std::string DateTime::ToIso() const {
  const Parts p = Split();
  auto text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", p.year, p.month, p.day, p.hour, p.minute, p.second);
  if (const std::int64_t fraction = ticks_ % kSecond) {
    // Padding keeps the place value: 1,500 ticks become ".0001500", then ".00015". The fraction is
    // not zero here, so the point is never left bare.
    text += fmt::format(".{:0{}}", fraction, kFractionDigits);
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (kind_ == DateTimeKind::Utc) text += 'Z';
  if (kind_ == DateTimeKind::Local) {
    const std::int64_t offset = OffsetAtLocal(ticks_);
    // The sign is written apart, because a negative span would give negative hours and minutes.
    const TimeSpan size{std::abs(offset)};
    text += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', size.Hours(), size.Minutes());
  }
  return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Scanner in(text);
  Parts parts;
  parts.year = in.Number(4, '-');
  parts.month = in.Number(2, '-');
  parts.day = in.Number(2, 'T');
  in.TimeOfDay(parts);
  const TimeSpan fraction = in.Fraction();
  const std::optional<TimeSpan> offset = in.Offset();
  const std::optional<DateTime> written = FromParts(parts);
  if (!in.Finished() || !written) return std::nullopt;
  // Taking the offset off gives UTC: 13:45:10+08:00 is 05:45:10 UTC, which then moves to the
  // device's zone. A final Z counts as a zero offset, so such a time comes back local too.
  return offset ? (*written + fraction - *offset).ToLocalTime() : *written + fraction;
}

std::int64_t DateTime::ToBinary() const {
  if (kind_ != DateTimeKind::Local) return kind_ == DateTimeKind::Utc ? ticks_ | kUtcBit : ticks_;
  std::int64_t utc = ticks_ - OffsetAtLocal(ticks_);
  // In a zone ahead of UTC, the first hours of year 1 fall below zero. Adding 2^62 keeps them
  // clear of the kind bits.
  if (utc < 0) utc += kTicksCeiling;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalBit);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t packed) {
  const auto bits = static_cast<std::uint64_t>(packed);
  std::int64_t ticks = packed & (kTicksCeiling - 1);
  DateTimeKind kind = bits & kUtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified;
  if (bits & kLocalBit) {
    // Undoes that wrap: no valid reading comes this near to 2^62, so a value in the last day must
    // be a negative one.
    if (ticks > kTicksCeiling - kDay) ticks -= kTicksCeiling;
    ticks += OffsetAtUtc(ticks);
    kind = DateTimeKind::Local;
  }
  // Tested here because the constructor would quietly clamp a bad number to a valid date.
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks, kind);
}

}  // namespace orv
