// Date texts of the server and of master data, such as "2019-10-03 12:00:00".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/clock.hpp"

namespace zq {

/// Reads the first six runs of digits; a missing hour is noon. Throws without year, month and day.
LocalTime parseDate(std::string_view text);
/// The moment that a date text names in the device's time zone.
Time convertOsTime(const Clock& clock, std::string_view text);
/// The date text written by a strftime pattern of the program's own.
std::string formatDateStr(const Clock& clock, const char* pattern, std::string_view text);

/// Both ends count as inside; a missing end is open.
bool isInPeriod(const Clock& clock, Time now, const std::optional<std::string>& startAt,
                const std::optional<std::string>& endAt);

/// The zone's standard offset from UTC, also in summer: "+0900".
std::string getGmtString(const Clock& clock);
/// Local time with the offset in force at that moment: "2024-06-10 12:00:00 GMT+0900".
std::string formatWithZone(const Clock& clock, Time time);

}  // namespace zq
