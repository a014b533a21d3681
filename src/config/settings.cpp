/*
 * Builds the settings of a run by layering sources, where a later one overwrites an earlier one,
 * and then refuses insecure addresses. load does this in a fixed order and throws rather than
 * return settings with a refused address. useLocalServer is a separate step that fills only
 * addresses still empty, and set changes one switch while the game runs and tells the listeners.
 */
#include "config/settings.hpp"

#include "config/local_config.hpp"
#include "config/settings_file.hpp"
#include "core/url.hpp"

namespace zq {

namespace {

// Having no path is normal and gives an empty reader, which overrides nothing. A path that is
// given must lead to a JSON record, or the start fails here.
JsonReader readSettingsFile(const std::optional<Path>& path) {
  if (!path) {
    return {};
  }
  const auto file = JsonReader::parse(readFile(*path).value_or(""), *path);
  if (!file || !file->isRecord()) {
    throw Error(fmt::format("{} does not hold a JSON record of settings", path->string()));
  }
  return *file;
}

std::string channelUrl(const Settings& settings, std::string_view resourceServer) {
  return fmt::format("{}/v2/{}/{}", resourceServer, settings.projectName, settings.patchEnv);
}

/// Tokens, saves, patches and the pages that the game shows travel to and from these, so none may
/// be read or changed on the way: each is HTTPS, or on this machine.
void requireSecureAddresses(const Settings& settings) {
  const auto refuse = [](std::string_view name, std::string_view url) {
    throw Error(fmt::format("{} is {}, neither an HTTPS address nor on this machine", name, url));
  };
  for (const auto& [name, field] : addressSettings()) {
    // An empty address passes, as it means that none was given.
    if (const std::string& url = settings.*field; !url.empty() && !isSecureAddress(url)) {
      refuse(name, url);
    }
  }
  // A list may also hold a link into an app, which the system opens.
  for (const auto& [name, urls] :
       {std::pair{"__snsUrls", &settings.snsUrls}, std::pair{"__appsUrls", &settings.appsUrls}}) {
    for (const std::string& url : *urls) {
      if (isWebAddress(url) ? !isSecureAddress(url) : !isOpenableAddress(url)) {
        refuse(name, url);
      }
    }
  }
}

}  // namespace

Settings Settings::load(const SettingsSources& sources) {
  const JsonReader file = readSettingsFile(sources.file);
  Settings settings{.platform = sources.platform, .isSimulator = sources.isSimulator};

  // The patch's rules go in first, so the settings file can override them when it applies the same
  // rules below.
  applyRules(settings, sources.module);
  // Must precede channelUrl, which builds the channel into the address. Without the file the app
  // version serves as the channel.
  settings.patchEnv = readFile(sources.documents / PATCH_ENV_FILE).value_or(settings.appVer);
  // This key names a bare server, to which the channel path is added. A __resUrlBase in the same
  // file is a complete address and replaces the result later.
  if (const auto server = file["resourceServerUrl"].maybeText()) {
    settings.resUrlBase = channelUrl(settings, *server);
  }
  if (settings.isSimulator) {
    applyLocalConfig(settings);
  }
  applySettingsFile(settings, file);

  settings.env = readFile(sources.documents / ENV_FILE).value_or(settings.env);
  // The final environment picks the key: staging reads stagingApiUrl, then __apiUrl, and otherwise
  // leaves the address empty. This has to follow the environment file, which may have changed env.
  if (settings.env == "staging" || settings.env == "production") {
    settings.apiUrl = file[settings.env + "ApiUrl"].text(file["__apiUrl"].text(""));
  }
  // Runs last so that it sees the addresses from every source.
  requireSecureAddresses(settings);
  return settings;
}

void Settings::useLocalServer(const std::string& localServer, const std::string& resourceServer) {
  const auto fallBack = []<class T>(T& address, T local) {
    if (address.empty()) {
      address = std::move(local);
    }
  };
  // What the file leaves out is found on the game server that it names.
  fallBack(apiUrl, localServer);
  const std::string gameServer = apiUrl;
  fallBack(resUrlBase, channelUrl(*this, resourceServer));
  fallBack(errorReportUrl, gameServer + "/cgame/kv/error_reports.php");
  fallBack(adHostUrl, gameServer);
  fallBack(pushApiUrl, gameServer + "/push");
  fallBack(trelloApiUrl, gameServer + "/tracker");
  fallBack(socialApiUrl, gameServer + "/social");
  fallBack(infoUrl, gameServer + "/pages/info");
  fallBack(earlyBonusHintUrl, gameServer + "/pages/early_bonus");
  fallBack(freeCoinHelpUrl, gameServer + "/pages/free_coin");
  fallBack(vkrConnectionHintUrl, gameServer + "/pages/account_link");
  fallBack(handoverHintUrl, gameServer + "/pages/handover");
  fallBack(previousDeviceHintUrl, gameServer + "/pages/previous_device");
  fallBack(maintenanceUrl, gameServer + "/pages/maintenance");
  fallBack(presentCampaignHintUrl, gameServer + "/pages/present_campaign");
  // Plain concatenation leaves the %s in place as a slot to be filled later.
  fallBack(snsPostUrl, gameServer + "/pages/sns?post=%s");
  fallBack(videoHelpUrl, gameServer + "/pages/video_help");
  fallBack(contactFormUrl,
           gameServer + "/pages/contact?app=%s&kind=%s&body=%s&os=%s&userId=%s&appVer=%s");
  fallBack(storyQuestionnaireUrl, gameServer + "/pages/story_questionnaire?story=%s&user=%s");
  fallBack(questionnaireUrl, gameServer + "/pages/questionnaire");
  fallBack(episodeQuestionnaireUrl,
           gameServer + "/pages/episode_questionnaire?chapter=%s&userData=%s");
  // Has to come after infoUrl is filled, because the text includes that address.
  fallBack(endCardShareText,
           fmt::format("『{}』をクリア！ 彗星の夜、眠らぬ者が謎を解く。 #{} #天文部工房 {}",
                       APP_TITLE, APP_TITLE, infoUrl));
  fallBack(handoverFormUrl, gameServer + "/pages/handover_request?userId=%s");
  fallBack(snsUrls, {gameServer + "/pages/sns"});
  fallBack(appsUrls, {gameServer + "/pages/apps"});
}

void Settings::set(Switch key, bool value) {
  // Stored before the signal, so listeners already see the new value. The signal is sent even when
  // the value is unchanged.
  this->*key = value;
  changed.emit(key, value);
}

}  // namespace zq
