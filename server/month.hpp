// The calendar month: the period of whatever the server runs again and again.
#pragma once

#include <fmt/format.h>

#include "core/clock.hpp"

namespace zq::server {

struct Month {
  static Month current(const Clock& clock) {
    const LocalTime now = clock.toLocal(clock.now());
    return {now.year, now.month};
  }

  Month previous() const { return month == 1 ? Month{year - 1, 12} : Month{year, month - 1}; }

  /// "2024-06"
  std::string id() const { return fmt::format("{}-{:02}", year, month); }
  std::string startAt() const { return id() + "-01 00:00:00"; }
  std::string endAt() const {
    const auto lastDay = (std::chrono::year(year) / month / std::chrono::last).day();
    return fmt::format("{}-{} 23:59:59", id(), static_cast<unsigned>(lastDay));
  }

  int year;
  int month;
};

}  // namespace zq::server
