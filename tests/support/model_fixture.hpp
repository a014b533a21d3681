// A player on a temporary database, with the game's real master data.
#pragma once

#include <nlohmann/json.hpp>

#include "config/settings.hpp"
#include "extension/network.hpp"
#include "model/player_state.hpp"
#include "platform/native/system.hpp"
#include "support/fixture.hpp"
#include "util/analytics.hpp"
#include "util/patcher/file_loader.hpp"
#include "util/translator.hpp"

namespace zq {

/// JSON written out in a test.
JsonReader readJson(std::string_view text);

class ModelFixture : public Fixture {
protected:
  struct Event {
    std::string id;
    AnalyticsParams params;
  };

  ModelFixture();

  PlayerState& player() { return *player_; }
  /// Exits and starts again on the same save, after `whileStopped`, which may change the files.
  /// References to the old models end here.
  void restart(const std::function<void()>& whileStopped = {});
  /// Puts a file before the shipped one, as a patch does. Call it before the file is first read.
  void patch(const Path& path, std::string_view contents) { dir.write(path, contents); }
  /// Stores a document as an earlier run would have. Call it before its model is first used.
  void save(const std::string& table, std::string_view json);

  /// The parameters of each analytics event with that id so far.
  std::vector<AnalyticsParams> sentEvents(std::string_view id) const;

  Settings settings;
  FileLoader files{builtResourceFolder()};
  Analytics analytics{files.loadJson(Analytics::FILE_PATH)};
  Translator translator{files.loadJson(Translator::FILE_PATH), "ja"};
  System system{dir.path(), System::Mode::recording};
  Http http{scheduler};
  /// Has no server; `OnlineFixture` brings one.
  Network network{http, settings};
  Services services{scheduler, clock,      random, files,  settings,
                    analytics, translator, system, network};
  std::map<std::string, std::string> userProperties;

private:
  std::vector<Event> events_;
  std::unique_ptr<PlayerState> player_;
};

}  // namespace zq
