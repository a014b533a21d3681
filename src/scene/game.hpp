// Everything that exists once per run.
#pragma once

#include "core/instances.hpp"
#include "model/player_state.hpp"
#include "platform/scene/scene_manager.hpp"
#include "scene/scene_id.hpp"
#include "view/ui.hpp"

namespace zq {

class Analytics;

/// Made once the patches are installed; every scene gets it.
class Game {
  /// What models and views stand on, and so must outlast them.
  Instances base_;

public:
  explicit Game(Device& device);
  ~Game();

  /// Changes scene, by default with a cross-fade: `game.gotoScene2(EMPTY_SCENE, {.time = 200ms})`.
  template <class Params>
  void gotoScene2(SceneId<Params> id, typename SceneId<Params>::Params params = {},
                  const SceneChange& change = {}) {
    scenes.gotoScene(id.name, std::move(params), change);
  }

  /// By default a modal overlay that fades in over 320 ms.
  template <class Params>
  void showOverlay(SceneId<Params> id, typename SceneId<Params>::Params params = {},
                   const SceneChange& change = {.time = 320ms, .isModal = true}) {
    scenes.showOverlay(id.name, std::move(params), change);
  }

  void hideOverlay(const SceneChange& change = {}) { scenes.hideOverlay(change); }

  Device& device;
  Settings& settings;
  FileLoader& files;
  Analytics& analytics;
  Translator& translator;
  PlayerState player;
  Ui ui;
  SceneManager scenes;

  // The rest is made on first use.

  // The frame.
  class AppExitView& appExit();
  class DeviceResourceInfo& deviceResourceInfo();
  class AppInfo& appInfo();
  class PatchStore& patches();
  /// The resource server's downloader on the game's own database, logging as it goes. Making it
  /// reads the list files and drops the records of files that have gone.
  class ScriptDownloader& downloader();
  class SideMenu& sideMenu();

  // The account and outside services.
  class Contact& contact();
  class ErrorReport& errorReport();
  class PushNotification& pushNotification();

  // Advertising.
  class HomeAnnouncements& homeAnnouncements();

  // The story.
  class PartChanger& partChanger();

  // The club room.

private:
  template <class Part, class... Args>
  Part& part(Args&&... args) {
    return parts_.get<Part>("", std::forward<Args>(args)...);
  }

  Instances parts_;

public:
  /// For what lasts the whole run.
  Scope scope;
};

}  // namespace zq
