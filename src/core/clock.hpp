// The device's wall clock and time zone.
#pragma once

#include <string>

#include "core/time.hpp"

namespace zq {

/// A date and time as the device shows it. A field may overflow: day 32 lies in the next month.
struct LocalTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const LocalTime&) const = default;
};

/// May be read from any thread.
class Clock {
public:
  virtual ~Clock() = default;

  virtual Time now() const = 0;
  /// How far local time is ahead of UTC at that moment.
  virtual Seconds utcOffset(Time time) const = 0;

  LocalTime toLocal(Time time) const;
  Time fromLocal(const LocalTime& local) const;
  /// Local time written by a strftime pattern of the program's own, without zone fields.
  std::string format(Time time, const char* pattern = "%Y-%m-%d %H:%M:%S") const;
};

class SystemClock : public Clock {
public:
  Time now() const override;
  Seconds utcOffset(Time time) const override;
};

}  // namespace zq
