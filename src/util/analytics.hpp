// The one door to the analytics service. Only names on the whitelist pass it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/json.hpp"
#include "core/signal.hpp"

namespace zq {

/// A text, number or truth value, as the text that is sent.
struct AnalyticsValue {
  AnalyticsValue(const char* value) : text(value) {}
  AnalyticsValue(std::string value) : text(std::move(value)) {}
  AnalyticsValue(std::string_view value) : text(value) {}
  AnalyticsValue(bool value) : text(value ? "true" : "false") {}
  AnalyticsValue(int value) : text(std::to_string(value)) {}
  AnalyticsValue(long value) : text(std::to_string(value)) {}
  bool operator==(const AnalyticsValue&) const = default;

  std::string text;
};

using AnalyticsParams = std::map<std::string, AnalyticsValue>;

struct AnalyticsOptions {
  bool isSimulator = false;
  std::string language = "ja";
};

/// The service is whoever listens to the three signals. The simulator only logs, and languages
/// other than Japanese have no service.
class Analytics {
public:
  static constexpr const char* FILE_PATH = "json/analytics_info.json";

  explicit Analytics(const JsonReader& info, AnalyticsOptions options = {});

  /// Nothing is sent before this.
  void init();

  /// `logEvent("play_part", {{"part_id", id}, {"is_cleared", true}})`
  void logEvent(const std::string& eventId, const AnalyticsParams& params = {});
  void setUserId(const AnalyticsValue& id);
  void setUserProperties(const std::string& name, const AnalyticsValue& value);
  /// Sends nothing; the simulator logs it.
  void setCurrentScreen(std::string_view screenName, std::string_view screenClass = "");

  bool checkEventParams(const std::string& eventId, const AnalyticsParams& params) const;
  bool checkSetUserProperty(const std::string& name) const;

  Signal<const std::string&, const AnalyticsParams&> eventSent;
  Signal<const std::string&> userIdSent;
  Signal<const std::string&, const std::string&> propertySent;

private:
  bool isReady() const;
  bool hasService() const { return !options_.isSimulator && options_.language == "ja"; }

  AnalyticsOptions options_;
  std::map<std::string, std::vector<std::string>> events_;
  std::vector<std::string> properties_;
  bool initialized_ = false;
};

}  // namespace zq
