#include "scene/game.hpp"

#include "model/app_info.hpp"
#include "model/error_report.hpp"
#include "scene/home.hpp"
#include "util/analytics.hpp"
#include "util/contact.hpp"
#include "util/device.hpp"
#include "util/patcher/downloader.hpp"
#include "util/patcher/patch_paths.hpp"
#include "util/push_notification.hpp"
#include "util/translator.hpp"
#include "view/app_exit.hpp"
#include "view/device_resource_info.hpp"
#include "view/view.hpp"

namespace zq {

Game::Game(Device& device)
    : device(device),
      settings(device.settings),
      files(device.files),
      analytics(base_.get<Analytics>("", files.loadJson(Analytics::FILE_PATH),
                                     AnalyticsOptions{settings.isSimulator, settings.language})),
      translator(
          base_.get<Translator>("", files.loadJson(Translator::FILE_PATH), settings.language)),
      player({device.scheduler, device.clock, device.random, files, settings, analytics, translator,
              device.system, device.network},
             device.documents, settings.env),
      ui(device, translator),
      scenes(ui.layers.scenes),
      scope(device.scheduler) {
  ui.goBack = [this] {
    const std::string& previous = scenes.previousId();
    scenes.gotoScene(previous.empty() ? HOME_SCENE.name : previous);
  };
}

Game::~Game() {
  // Views give back what they hold while everything that lent it is still there.
  scope.close();
  ui.close();
}

AppExitView& Game::appExit() {
  return part<AppExitView>(ui);
}

DeviceResourceInfo& Game::deviceResourceInfo() {
  return part<DeviceResourceInfo>(ui);
}

AppInfo& Game::appInfo() {
  return part<AppInfo>(player.services);
}

PatchStore& Game::patches() {
  return part<PatchStore>(device.documents, player.db);
}

ScriptDownloader& Game::downloader() {
  // Only the start downloads under the limits of the downloader's module; this one keeps the
  // built-in ones.
  return part<ScriptDownloader>(
      device.scheduler, device.http, patches(),
      ScriptDownloader::Options{.urlBase = settings.resUrlBase,
                                .temporary = patchDrafts(device.options.dataDir),
                                .isLogEnabled = true});
}

ErrorReport& Game::errorReport() {
  return part<ErrorReport>(player, [this] {
    return ErrorReport::Scenes{scenes.previousId(), scenes.currentId()};
  });
}

PushNotification& Game::pushNotification() {
  return part<PushNotification>(device.scheduler, device.clock, device.network, settings,
                                device.system, player.db);
}

Contact& Game::contact() {
  return part<Contact>(settings, translator, device.system);
}

}  // namespace zq
