// The settings of a run: defaults, what the publisher supplies, and the developer's switches.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files.hpp"
#include "core/json.hpp"
#include "core/signal.hpp"

namespace zq {

inline constexpr const char* APP_TITLE = "ザルメノア";

struct SettingsSources {
  /// The documents folder, which may hold the two environment files.
  Path documents;
  /// The settings file: a JSON record of settings by name, such as `"__isDebug": true`.
  std::optional<Path> file;
  bool isSimulator = false;
  std::string platform = "linux";
  /// A patch's settings module, which changes the defaults of the features and rules.
  JsonReader module;
};

struct Settings {
  using Switch = bool Settings::*;

  static constexpr const char* MODULE = "config/config.module";
  /// Each holds one value, which takes effect at the next start.
  static constexpr const char* ENV_FILE = "env.txt";
  static constexpr const char* PATCH_ENV_FILE = "patch_env.txt";

  /// The defaults, then the simulator's overrides, the settings file and the environment files.
  /// Throws when the settings file is unusable or names a server that is not secure.
  static Settings load(const SettingsSources& sources);

  /// Points every server and page that has no address at the game server, and the game server
  /// and resource server, when they have none, at the local ones.
  void useLocalServer(const std::string& localServer, const std::string& resourceServer);
  /// Whether the local servers would serve nothing.
  bool namesBothServers() const { return !apiUrl.empty() && !resUrlBase.empty(); }

  /// Stores a switch and announces it: `settings.set(&Settings::isDebug, true)`.
  void set(Switch key, bool value);
  Signal<Switch, bool> changed;

  bool isAndroid() const { return platform == "android"; }
  bool isIOS() const { return platform == "ios"; }
  std::string storeUrl() const { return apiUrl + "/store?gameId=" + projectName; }

  std::string projectName = "zq";
  std::string appVer = "1.00";
  std::string language = "ja";
  std::string platform = "linux";
  bool isSimulator = false;
  /// Chooses the game server and names the database.
  std::string env = "production";
  /// The patch channel.
  std::string patchEnv = appVer;
  std::string initPatchVer = "init";
  std::string spinePatchVer = "init_spine";

  struct InitialScene {
    std::string name = "scene.home";
    JsonReader params;
  } initialScene;
  std::vector<std::string> noPatchValidationScenes{"scene.end_credit",
                                                   "scene.story",
                                                   "scene.judge",
                                                   "scene.survey",
                                                   "scene.survey_map",
                                                   "scene.survey_room",
                                                   "scene.true_end_condition"};
  std::string fontMakinas = "Makinas-4-Square.otf";

  // Features and rules.
  bool isIdleAdsEnabled = true;
  bool isRewardAdsEnabled = false;
  bool isPresentCampaignEnabled = false;
  bool isSelfAdsEnabled = false;
  bool canPlayMultiEpisode = false;
  Seconds idleAdsIntervalSec = 45s;
  Seconds idleAdsIntervalSecWhenQuestion = 120s;
  Seconds earlyClearBonusLimitSeconds = 48h;
  std::chrono::minutes partTimeShortenMinutes = 15min;
  int ticketNumPerDraw = 4;
  std::string itemIdRemoveAds = "広告撤去";
  std::string productIdRemoveAds = "remove_ad";
  std::string productIdMoney = "マネー大";
  std::string productIdFukubikiken = "ふくびき券大";
  std::string productIdLife = "ライフ大";

  // For developers.
  bool isDebug = false;
  bool forcePartSelect = false;
  bool alertWarn = false;
  bool isTestEnabled = false;
  bool isTrelloEnabled = false;
  bool isForcePatcherEnabled = false;
  bool forceShowCharaProfile = false;
  bool forceReceiveEarlyBonus = false;
  std::string vkrUserId;
  std::string vkrUserToken;
  /// The SHA-1 digest of the code that opens the debug mode, and the secret that makes an admin.
  std::string accessCodeDigest;
  std::string adminSecret;

  // Servers.
  std::string apiUrl;
  std::string resUrlBase;
  std::string errorReportUrl;
  /// Serves the status page and the pages of the web-view ads.
  std::string adHostUrl;
  std::string pushApiUrl;
  std::string trelloApiUrl;
  std::string socialApiUrl;

  // Pages. Of a list, the first address that can be opened is opened.
  std::string infoUrl;
  std::string earlyBonusHintUrl;
  std::string freeCoinHelpUrl;
  std::string vkrConnectionHintUrl;
  std::string handoverHintUrl;
  std::string previousDeviceHintUrl;
  std::string maintenanceUrl;
  std::string presentCampaignHintUrl;
  /// With a slot for the id of a post of the official account.
  std::string snsPostUrl;
  std::string videoHelpUrl;
  /// With slots for the app, the kind of report, its text, the platform, the user and the version.
  std::string contactFormUrl;
  /// With a slot for the user.
  std::string handoverFormUrl;
  /// With slots for the bond story and the user.
  std::string storyQuestionnaireUrl;
  /// The questionnaire after an ending of the main episode.
  std::string questionnaireUrl;
  /// The same for any other episode, with slots for the chapter and the player's data.
  std::string episodeQuestionnaireUrl;
  /// What the end card shares: the title, a teaser, the hashtags and the announcement's address.
  std::string endCardShareText;
  std::string supportMailAddress = "support@zq.example";
  std::vector<std::string> snsUrls;
  std::vector<std::string> appsUrls;

  // Outside services. No secret has a default, and a service without its secret is off.
  std::string twitterKey;
  std::string twitterSecret;
  std::string twitterCallbackUrl;
  std::string officialScreenName = "@zq_official";
  struct Tracker {
    std::string key;
    std::string token;
    std::string idList;
  } trelloSetting;
  struct Push {
    std::string appId;
    std::string restApiKey;
    std::string firebaseServerKey;
    std::string firebaseSenderId;
  } onesignal;
};

}  // namespace zq
