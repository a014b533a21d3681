/*
 * Reads date texts as local times and turns them into moments through the clock it is given, for
 * comparing and rewriting them. In the other direction it writes offsets from UTC in the form
 * "+0900".
 */
#include "core/dates.hpp"

#include <fmt/format.h>

#include "core/error.hpp"
#include "core/text.hpp"

namespace zq {

namespace {

std::string formatOffset(Seconds offset) {
  // The sign is written apart from the digits: -12600 seconds give 210 minutes, so "-0330".
  const long minutes = std::abs(offset.count()) / 60;
  return fmt::format("{}{:02}{:02}", offset < 0s ? '-' : '+', minutes / 60, minutes % 60);
}

}  // namespace

LocalTime parseDate(std::string_view text) {
  constexpr std::string_view DIGITS = "0123456789";
  LocalTime date{.hour = 12};
  size_t end = 0;
  for (int* field : {&date.year, &date.month, &date.day, &date.hour, &date.minute, &date.second}) {
    const size_t start = text.find_first_of(DIGITS, end);
    // A text may end after the day: "2019-10-03" leaves the loop here with 12:00:00.
    if (start == text.npos && field != &date.year && field != &date.month && field != &date.day) {
      break;
    }
    // Stays npos when the digits reach the end of the text; substr then cuts the length to what is
    // left.
    end = text.find_first_not_of(DIGITS, start);
    const auto value =
        start == text.npos ? std::nullopt : parseInteger(text.substr(start, end - start));
    if (!value) {
      fail(fmt::format("not a date: {}", text));
    }
    *field = *value;
  }
  return date;
}

Time convertOsTime(const Clock& clock, std::string_view text) {
  return clock.fromLocal(parseDate(text));
}

std::string formatDateStr(const Clock& clock, const char* pattern, std::string_view text) {
  return clock.format(convertOsTime(clock, text), pattern);
}

bool isInPeriod(const Clock& clock, Time now, const std::optional<std::string>& startAt,
                const std::optional<std::string>& endAt) {
  return (!startAt || convertOsTime(clock, *startAt) <= now) &&
         (!endAt || convertOsTime(clock, *endAt) >= now);
}

std::string getGmtString(const Clock& clock) {
  // In either hemisphere one of the two months is free of daylight saving, which only ever adds.
  const int year = clock.toLocal(clock.now()).year;
  // The smaller offset is the standard one: -0500 in January and -0400 in July give "-0500".
  return formatOffset(std::min(clock.utcOffset(clock.fromLocal({.year = year, .month = 1})),
                               clock.utcOffset(clock.fromLocal({.year = year, .month = 7}))));
}

std::string formatWithZone(const Clock& clock, Time time) {
  return fmt::format("{} GMT{}", clock.format(time), formatOffset(clock.utcOffset(time)));
}

}  // namespace zq
