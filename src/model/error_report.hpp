// Reports to the maker of what went wrong, fatal or not.
#pragma once

#include <functional>
#include <string>

#include "core/scope.hpp"
#include "core/url.hpp"

namespace zq {

class PlayerState;
struct DeviceInfo;
struct Settings;

/// The fields that can be told before the game is made.
Query describeError(const Settings& settings, const DeviceInfo& device, const std::string& message,
                    const std::string& stackTrace);
/// Where the error was thrown or, when it does not say, where it was caught.
std::string stackTraceOf(const std::exception& error);

class ErrorReport {
public:
  /// Each is empty when there is none.
  struct Scenes {
    std::string previous;
    std::string current;
  };

  ErrorReport(PlayerState& player, std::function<Scenes()> scenes);

  /// Posts the report once, whatever comes of it, and answers its fields.
  Query report(const std::string& message, const std::string& stackTrace = "");

private:
  PlayerState& player_;
  std::function<Scenes()> scenes_;
  Scope scope_;
};

}  // namespace zq
