/*
 * Turns three signals of Analytics into lines of JSON, one for each event, user id or property,
 * stamped with the time of writing. The scope bounds the connections.
 */
#include "app/analytics_log.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "util/analytics.hpp"

namespace zq {

void keepAnalyticsLog(Scope& scope, Analytics& analytics, const Clock& clock, const Path& file) {
  // The handlers run after this function has returned, so each holds its own copy of the lambda
  // and the path. The clock is held by reference and must outlive the connections.
  const auto append = [&clock, file](Json record) {
    record["time"] = toUnixTime(clock.now());
    std::ofstream(file, std::ios::app) << encodeJson(record) << '\n';
  };
  analytics.eventSent.connect(scope,
                              [append](const std::string& id, const AnalyticsParams& params) {
                                Json record{{"event", id}};
                                for (const auto& [name, value] : params) {
                                  // The first parameter creates "params"; an event without
                                  // parameters has no such key.
                                  record["params"][name] = value.text;
                                }
                                append(record);
                              });
  analytics.userIdSent.connect(scope, [append](const std::string& id) {
    append({{"userId", id}});
  });
  analytics.propertySent.connect(scope,
                                 [append](const std::string& name, const std::string& value) {
                                   append({{"property", name}, {"value", value}});
                                 });
}

}  // namespace zq
