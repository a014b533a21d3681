/*
 * Filters analytics calls, logs what passes and hands it to whoever listens to the signals. The
 * constructor reads the permitted names from the JSON, and until init has run, each call ends at
 * isReady. Events and properties are then checked by name, while a user id goes through unchecked.
 * Signals fire only when hasService holds, so the simulator and other languages still get the
 * checks and the log lines.
 */
#include "util/analytics.hpp"

#include "core/lists.hpp"
#include "core/log.hpp"

namespace zq {

namespace {

constexpr std::string_view TAG = "-- Analytics --";

std::string describe(const AnalyticsParams& params) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : params) {
    pairs.push_back(name + "=" + value.text);
  }
  return log::toText(pairs);
}

}  // namespace

Analytics::Analytics(const JsonReader& info, AnalyticsOptions options)
    : options_(std::move(options)), properties_(info["properties"].texts()) {
  for (const auto& [id, names] : info["events"].members()) {
    events_[id] = names.texts();
  }
}

void Analytics::init() {
  log::print(TAG, "init: ");
  initialized_ = true;
}

void Analytics::logEvent(const std::string& eventId, const AnalyticsParams& params) {
  if (!isReady()) {
    return;
  }
  if (!checkEventParams(eventId, params)) {
    log::warn("データ解析用のイベントが間違えています。", eventId, describe(params));
    return;
  }
  log::print(TAG, "logEvent: ", eventId, describe(params));
  if (hasService()) {
    eventSent.emit(eventId, params);
  }
}

void Analytics::setUserId(const AnalyticsValue& id) {
  if (!isReady()) {
    return;
  }
  log::print(TAG, "setUserId: ", id.text);
  if (hasService()) {
    userIdSent.emit(id.text);
  }
}

void Analytics::setUserProperties(const std::string& name, const AnalyticsValue& value) {
  if (!isReady()) {
    return;
  }
  if (!checkSetUserProperty(name)) {
    log::warn("プロパティ名を間違えています。", name);
    return;
  }
  log::print(TAG, "setUserProperties: ", name, value.text);
  // An exception that leaves emit ends here; in logEvent and setUserId it would reach the caller.
  try {
    if (hasService()) {
      propertySent.emit(name, value.text);
    }
  } catch (const std::exception&) {
    // A property is not worth the purchase or the save that set it.
  }
}

void Analytics::setCurrentScreen(std::string_view screenName, std::string_view screenClass) {
  // isReady is asked first, so a call before init logs its warning outside the simulator too.
  if (isReady() && options_.isSimulator) {
    log::print(TAG, "setCurrentScreen: ", screenName, screenClass);
  }
}

bool Analytics::checkEventParams(const std::string& eventId, const AnalyticsParams& params) const {
  if (!isReady()) {
    return false;
  }
  const auto allowed = events_.find(eventId);
  // One parameter name that is not listed for the event rejects the whole event. Values are not
  // looked at.
  return std::ranges::all_of(params, [&](const auto& param) {
    return allowed != events_.end() && contains(allowed->second, param.first);
  });
}

bool Analytics::checkSetUserProperty(const std::string& name) const {
  if (!isReady()) {
    return false;
  }
  return contains(properties_, name);
}

bool Analytics::isReady() const {
  if (!initialized_) {
    log::print(TAG, "WARNING: initしてないのでキャンセルします。");
  }
  return initialized_;
}

}  // namespace zq
