/*
 * Builds the advertising objects and connects them to the device. On init the settings file is
 * read and handed to the selector together with a factory, which makes the web view network from
 * device services and any other from a plugin and the shared environment. Errors reported through
 * that environment are posted to a server with the scenes and the device details.
 */
#include "view/ads/advertising.hpp"

#include "platform/scene/scene_manager.hpp"
#include "util/ads/adnetworks/webview_ad.hpp"
#include "util/device.hpp"
#include "view/ads/local_ad_view.hpp"

namespace zq {

// Members are built in the order the class declares them, whatever the order here. selector_ takes
// random_, helper_ takes selector_, and supply_ and environment_ take view_, so the declarations
// must keep that sequence.
Advertising::Advertising(Ui& ui, Device& device)
    : device_(device),
      random_(device.options.seed),
      selector_(device.scheduler, random_),
      helper_(ui.layers.ads, selector_, device.audio),
      view_(ui.layers.fullScreenAds.add<LocalAdView>(ui.layers.ads)),
      supply_(device.scheduler, view_),
      environment_{device.scheduler, view_, device.settings.isIOS(), device.settings.isSimulator} {}

void Advertising::init(PlayerState& player, const SceneManager& scenes) {
  // Set before selector_.init, whose factory passes environment_ to the networks. scenes is held
  // by reference and must outlive this callback.
  environment_.reportError = [this, &scenes](const std::string& message) {
    reportError(message, scenes);
  };
  const Settings& settings = device_.settings;
  const std::string path = AdSettings::pathFor(settings.isAndroid(), settings.isDebug);
  // Broken settings cost the ads, not the game.
  device_.scheduler.protect([&] {
    selector_.init(AdSettings::read(device_.files.loadJson(path)),
                   [this](const std::string& name) { return makeNetwork(name); });
  });
  // Outside the protected block, so the helper gets its player even when the settings could not be
  // read.
  helper_.init(player);
}

std::unique_ptr<AdNetwork> Advertising::makeNetwork(const std::string& name) {
  if (name != "webview_ad") {
    return makeAdNetwork(name, supply_.makePlugin(name), environment_);
  }
  return makeWebviewAd({.layer = view_.inlineLayer(),
                        .http = device_.http,
                        .system = device_.system,
                        .adHostUrl = device_.settings.adHostUrl,
                        .documents = device_.documents,
                        .temporary = device_.options.dataDir / "tmp",
                        .isSimulator = device_.settings.isSimulator});
}

void Advertising::reportError(const std::string& message, const SceneManager& scenes) {
  const DeviceInfo& info = device_.system.device;
  device_.network.postRequest(view_.scope(), device_.settings.errorReportUrl,
                              {{"message", message},
                               {"prevScene", scenes.previousId()},
                               {"currentScene", scenes.currentId()},
                               {"model", info.model},
                               {"platformVersion", info.platformVersion},
                               {"platform", info.platform},
                               {"appVersion", device_.settings.appVer}});
}

}  // namespace zq
