/*
 * Builds a player on the temporary folder, records what analytics sends, and can stop and start
 * the player on the same save. The constructor connects its listeners before the first restart, so
 * events sent while the player is being made are recorded too.
 */
#include "support/model_fixture.hpp"

namespace zq {

JsonReader readJson(std::string_view text) {
  return {Json::parse(text), "test"};
}

ModelFixture::ModelFixture() {
  files.usePatches(dir.path());
  analytics.init();
  analytics.eventSent.connect(scope, [this](const std::string& id, const AnalyticsParams& params) {
    events_.push_back({id, params});
  });
  analytics.propertySent.connect(scope, [this](const std::string& name, const std::string& value) {
    userProperties[name] = value;
  });
  restart();
}

void ModelFixture::restart(const std::function<void()>& whileStopped) {
  // The old player is told of the exit and destroyed before whileStopped runs and before the next
  // one opens the same folder. The constructor's call finds none to stop.
  if (player_) {
    player_->db.appExiting.emit();
    player_.reset();
  }
  if (whileStopped) {
    whileStopped();
  }
  player_ = std::make_unique<PlayerState>(services, dir.path(), settings.env);
}

void ModelFixture::save(const std::string& table, std::string_view json) {
  player().db.createTable(table);
  player().db.update(table, Json::parse(json));
}

std::vector<AnalyticsParams> ModelFixture::sentEvents(std::string_view id) const {
  std::vector<AnalyticsParams> sent;
  for (const Event& event : events_) {
    if (event.id == id) {
      sent.push_back(event.params);
    }
  }
  return sent;
}

}  // namespace zq
