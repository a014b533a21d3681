/*
 * Maps the names in a JSON record onto the fields of Settings. An Overrides object wraps the
 * record and is called once per setting; the type of the field selects the read overload that
 * converts the value, and an absent name leaves the field alone. Some numeric rules also pass a
 * range check. applyRules covers the part open to patches, and applySettingsFile runs it first and
 * then adds the rest. The address table serves both reading and the security check in
 * Settings::load.
 */
#include "config/settings_file.hpp"

#include "core/log.hpp"

namespace zq {

namespace {

// The overloads for single values and text lists give no default, so a value of the wrong kind
// throws instead of being replaced quietly.
void read(const JsonReader& json, bool& value) {
  value = json.flag();
}

void read(const JsonReader& json, int& value) {
  value = json.integer();
}

void read(const JsonReader& json, std::string& value) {
  value = json.text();
}

void read(const JsonReader& json, std::vector<std::string>& value) {
  value = json.texts();
}

// The number counts in the field's own unit: 15 means 15 seconds for an ad interval but 15 minutes
// for partTimeShortenMinutes.
template <class Count, class Unit>
void read(const JsonReader& json, std::chrono::duration<Count, Unit>& value) {
  value = std::chrono::duration<Count, Unit>(json.integer());
}

// The parameters stay as JSON for the scene to interpret; only the name is turned into text here.
void read(const JsonReader& json, Settings::InitialScene& value) {
  value = {json["name"].text(), json["params"]};
}

// The record replaces the whole group. One that gives only key sets token and idList to empty
// text, whatever they held before.
void read(const JsonReader& json, Settings::Tracker& value) {
  value = {json["key"].text(""), json["token"].text(""), json["idList"].text("")};
}

void read(const JsonReader& json, Settings::Push& value) {
  value = {json["appId"].text(""), json["restApiKey"].text(""), json["firebaseServerKey"].text(""),
           json["firebaseSenderId"].text("")};
}

// Turns durations and plain integers alike into a bare number, so one warning text fits every
// ranged setting.
template <class Count, class Unit>
long countOf(std::chrono::duration<Count, Unit> value) {
  return static_cast<long>(value.count());
}

long countOf(int value) {
  return value;
}

/// The values that a number of the game's rules may take, ends included.
template <class T>
struct Range {
  T least;
  T most;
};

/// Reads each setting that the record names. A number comes from outside, as from a patch, so one
/// of the rules has a range, and one beyond it leaves the value before.
struct Overrides {
  template <class T>
  void operator()(std::string_view name, T& value) const {
    // Existence is tested first because the reads without a default would otherwise meet a missing
    // value.
    if (const JsonReader json = record[name]; json.exists()) {
      read(json, value);
    }
  }

  template <class T>
  void operator()(std::string_view name, T& value, Range<T> range) const {
    // Reads into a copy, so the setting is untouched until the number has passed. A
    // __ticketNumPerDraw of 0 lies below 1, so a warning is logged and the default of 4 stays.
    // When the name is absent the copy equals the current value, which the check then sees.
    T given = value;
    (*this)(name, given);
    if (given < range.least || range.most < given) {
      log::warn(fmt::format("the setting {} is {}, beyond {} to {}, so it stays {}", name,
                            countOf(given), countOf(range.least), countOf(range.most),
                            countOf(value)));
      return;
    }
    value = given;
  }

  // Only a reference, so the record must outlive this object.
  const JsonReader& record;
};

// The upper end is 3600 when written in the settings file, since the field counts seconds.
constexpr Range<Seconds> IDLE_ADS_INTERVAL{1s, 1h};
// The upper end is 365 days, or 31536000 seconds; the default of 48 hours is 172800.
constexpr Range<Seconds> EARLY_CLEAR_LIMIT{1s, 24h * 365};
// From 1 to 1440 in the file, as this field counts minutes.
constexpr Range<std::chrono::minutes> JOB_SHORTENING{1min, 24h};
/// A draw is never free.
constexpr Range<int> TICKETS_PER_DRAW{1, 1000};

/// The settings for developers: switches, a test account, the debug code and the admin secret.
void applyDeveloperSettings(const Overrides& take, Settings& settings) {
  take("__isDebug", settings.isDebug);
  take("__forcePartSelect", settings.forcePartSelect);
  take("__alertWarn", settings.alertWarn);
  take("__isTestEnabled", settings.isTestEnabled);
  take("__isTrelloEnabled", settings.isTrelloEnabled);
  take("__isForcePatcherEnabled", settings.isForcePatcherEnabled);
  take("__forceShowCharaProfile", settings.forceShowCharaProfile);
  take("__forceReceiveEarlyBonus", settings.forceReceiveEarlyBonus);
  take("__vkrUserId", settings.vkrUserId);
  take("__vkrUserToken", settings.vkrUserToken);
  take("__accessCodeDigest", settings.accessCodeDigest);
  take("__adminSecret", settings.adminSecret);
}

/// The servers, the pages that the game opens, and what it shares.
void applyAddresses(const Overrides& take, Settings& settings) {
  // Each table row pairs a name with a pointer to a member, so this loop handles every single
  // address without a line of its own.
  for (const auto& [name, field] : addressSettings()) {
    take(name, settings.*field);
  }
  take("__endCardShareText", settings.endCardShareText);
  take("__supportMailAddress", settings.supportMailAddress);
  take("__snsUrls", settings.snsUrls);
  take("__appsUrls", settings.appsUrls);
}

/// The outside services: the social network, the issue tracker and push notifications.
void applyServices(const Overrides& take, Settings& settings) {
  take("__twitterKey", settings.twitterKey);
  take("__twitterSecret", settings.twitterSecret);
  take("__officialScreenName", settings.officialScreenName);
  // Read as one nested record, so its inner names carry no underscores.
  take("__trelloSetting", settings.trelloSetting);
  take("__onesignal", settings.onesignal);
}

// A new address field needs a row here. Without one, the settings file cannot set it and
// requireSecureAddresses does not check it.
constexpr AddressSetting ADDRESSES[] = {
    {"__apiUrl", &Settings::apiUrl},
    {"__resUrlBase", &Settings::resUrlBase},
    {"__errorReportUrl", &Settings::errorReportUrl},
    {"__adHostUrl", &Settings::adHostUrl},
    {"__pushApiUrl", &Settings::pushApiUrl},
    {"__trelloApiUrl", &Settings::trelloApiUrl},
    {"__socialApiUrl", &Settings::socialApiUrl},
    {"__twitterCallbackUrl", &Settings::twitterCallbackUrl},
    {"__infoUrl", &Settings::infoUrl},
    {"__earlyBonusHintUrl", &Settings::earlyBonusHintUrl},
    {"__freeCoinHelpUrl", &Settings::freeCoinHelpUrl},
    {"__vkrConnectionHintUrl", &Settings::vkrConnectionHintUrl},
    {"__handoverHintUrl", &Settings::handoverHintUrl},
    {"__previousDeviceHintUrl", &Settings::previousDeviceHintUrl},
    {"__maintenanceUrl", &Settings::maintenanceUrl},
    {"__presentCampaignHintUrl", &Settings::presentCampaignHintUrl},
    {"__snsPostUrl", &Settings::snsPostUrl},
    {"__videoHelpUrl", &Settings::videoHelpUrl},
    {"__contactFormUrl", &Settings::contactFormUrl},
    {"__handoverFormUrl", &Settings::handoverFormUrl},
    {"__storyQuestionnaireUrl", &Settings::storyQuestionnaireUrl},
    {"__questionnaireUrl", &Settings::questionnaireUrl},
    {"__episodeQuestionnaireUrl", &Settings::episodeQuestionnaireUrl},
};

}  // namespace

// The span views a constant with static lifetime, so callers may keep it for the whole run.
std::span<const AddressSetting> addressSettings() {
  return ADDRESSES;
}

// Runs twice during a load, first with the patch's module and later with the settings file. A
// number out of range in the file therefore leaves the patch's value, not necessarily the built-in
// default.
void applyRules(Settings& settings, const JsonReader& record) {
  const Overrides take{record};
  take("__isIdleAdsEnabled", settings.isIdleAdsEnabled);
  take("__isRewardAdsEnabled", settings.isRewardAdsEnabled);
  take("__isPresentCampaignEnabled", settings.isPresentCampaignEnabled);
  take("__isSelfAdsEnabled", settings.isSelfAdsEnabled);
  take("__canPlayMultiEpisode", settings.canPlayMultiEpisode);
  take("__idleAdsIntervalSec", settings.idleAdsIntervalSec, IDLE_ADS_INTERVAL);
  take("__idleAdsIntervalSecWhenQuestion", settings.idleAdsIntervalSecWhenQuestion,
       IDLE_ADS_INTERVAL);
  // This name has a capital E after the underscores, unlike its neighbours, and has to be spelled
  // that way in the record.
  take("__EarlyClearBonusLimitSeconds", settings.earlyClearBonusLimitSeconds, EARLY_CLEAR_LIMIT);
  take("__partTimeShortenMinutes", settings.partTimeShortenMinutes, JOB_SHORTENING);
  take("__ticketNumPerDraw", settings.ticketNumPerDraw, TICKETS_PER_DRAW);
  take("__itemIdRemoveAds", settings.itemIdRemoveAds);
  take("__productIdRemoveAds", settings.productIdRemoveAds);
  take("__productIdMoney", settings.productIdMoney);
  take("__productIdFukubikiken", settings.productIdFukubikiken);
  take("__productIdLife", settings.productIdLife);
}

// Names that no call here asks for are ignored without a warning, so a misspelt setting simply has
// no effect.
void applySettingsFile(Settings& settings, const JsonReader& file) {
  applyRules(settings, file);
  const Overrides take{file};
  take("__env", settings.env);
  // Replaces the name and the parameters together, so parameters from an earlier source do not
  // carry over to another scene.
  take("__initialScene", settings.initialScene);
  take("__noPatchValidationScenes", settings.noPatchValidationScenes);
  take("__fontMakinas", settings.fontMakinas);
  applyDeveloperSettings(take, settings);
  applyAddresses(take, settings);
  applyServices(take, settings);
}

}  // namespace zq
