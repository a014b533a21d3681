/*
 * Turns moments into local calendar fields and back by adding or subtracting the zone's offset and
 * letting the UTC calendar functions split or join the result.
 */
#include "core/clock.hpp"

#include <array>
#include <ctime>

namespace zq {
namespace {

// Splits as UTC, so callers add the zone's offset to the moment first.
std::tm calendarOf(Time time) {
  const std::time_t seconds = toUnixTime(time);
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return fields;
}

}  // namespace

LocalTime Clock::toLocal(Time time) const {
  const std::tm t = calendarOf(time + utcOffset(time));
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

Time Clock::fromLocal(const LocalTime& local) const {
  std::tm fields{.tm_sec = local.second,
                 .tm_min = local.minute,
                 .tm_hour = local.hour,
                 .tm_mday = local.day,
                 .tm_mon = local.month - 1,
                 .tm_year = local.year - 1900};
  // Overflowing fields are carried here: hour 25 becomes 01:00 on the next day.
  const Time asUtc = fromUnixTime(timegm(&fields));
  // The offset depends on the answer, so it is looked up a second time near a change of season.
  return asUtc - utcOffset(asUtc - utcOffset(asUtc));
}

std::string Clock::format(Time time, const char* pattern) const {
  const std::tm fields = calendarOf(time + utcOffset(time));
  std::array<char, 128> text{};
  // A text that does not fit in 128 bytes with its final zero comes back empty, since strftime
  // then returns 0.
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

Time SystemClock::now() const {
  return std::chrono::floor<Seconds>(std::chrono::system_clock::now());
}

Seconds SystemClock::utcOffset(Time time) const {
  const std::time_t seconds = toUnixTime(time);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return Seconds{fields.tm_gmtoff};
}

}  // namespace zq
