// The user's record, its login and its session.
#include "model/user.hpp"

#include "config/settings.hpp"
#include "core/json_writing.hpp"
#include "core/log.hpp"
#include "model/episode.hpp"
#include "model/player_state.hpp"
#include "platform/native/system.hpp"
#include "util/analytics.hpp"

namespace zq {

namespace {

constexpr Duration SESSION_RETRY = 1000ms;
constexpr auto REVIEW_INTERVAL = std::chrono::days(90);

Time readTime(const JsonReader& json) {
  return fromUnixTime(json.longInteger(0));
}

}  // namespace

/// A login reply, read whole before any of it is taken.
struct LoginReply {
  static LoginReply read(const JsonReader& json) {
    return {ServerUser::read(json["user"]), json["coinPassbook"].maybe(CoinBalances::read),
            json["loginDate"].maybe(readTime), json["countryCode"].text("")};
  }

  bool hasCredentials() const {
    return !user.id.value_or("").empty() && !user.token.value_or("").empty();
  }

  ServerUser user;
  std::optional<CoinBalances> coinPassbook;
  std::optional<Time> loginDate;
  std::string countryCode;
};

namespace {

/// Nothing for a refusal, for a registration without its credentials and for a reply that cannot
/// be read. A body that is not JSON counts as an empty record.
std::optional<LoginReply> readLogin(const Reply& reply, bool needsCredentials) {
  if (!reply.isOk()) {
    return std::nullopt;
  }
  try {
    LoginReply login = LoginReply::read(reply.json());
    return !needsCredentials || login.hasCredentials() ? std::optional(login) : std::nullopt;
  } catch (const JsonError& error) {
    log::warn(error.what());
    return std::nullopt;
  }
}

}  // namespace

ServerUser ServerUser::read(const JsonReader& json) {
  return {json["id"].maybeText(),
          json["token"].maybeText(),
          json["userName"].maybeText(),
          json["iconCharaId"].maybeText(),
          json["handoverId"].maybeText(),
          json["handoverCode"].maybeText(),
          json["isVKRConnected"].maybeFlag(),
          json["ref"].maybeText()};
}

User& PlayerState::user() {
  return model<User>(*this);
}

User::User(PlayerState& player)
    : coinPassbook(player),
      player_(player),
      services_(player.services),
      network_(services_.network),
      document_(player.db, TABLE),
      scope_(services_.scheduler) {
  const JsonReader saved = document_.read();
  // The game saves the token as the text it was given; anything else could never log in.
  if (const JsonReader token = saved["token"];
      token.exists() && (!token.isText() || token.text().empty())) {
    token.refuse("the token is not a text");
  }
  id_ = saved["id"].text("");
  token_ = saved["token"].text("");
  if (player.db.isOnHold() && (id_.empty() || token_.empty())) {
    log::warn(player.db.sourceOf(TABLE) +
              ": the saved account waits for the save's repair or opening; none is registered "
              "meanwhile");
    isAccountAwaitingRepair_ = true;
    id_.clear();
    token_.clear();
  } else if (id_.empty() != token_.empty() || (id_.empty() && player.db.isLost(TABLE))) {
    log::warn(player.db.sourceOf(TABLE) +
              ": the saved account cannot be read, so a new one will be registered");
    // What is left of it is kept; a document that was lost whole is in the damaged copy already.
    if (!id_.empty() || !token_.empty()) {
      player.db.keepCopy();
    }
    isAccountLost_ = true;
    id_.clear();
    token_.clear();
  }
  // Until the player has closed the notice of the loss, each start tells it again.
  isAccountLost_ = isAccountLost_ || saved["isAccountLost"].flag();
  // The lives wait for the login, but what of them cannot be read is left out as the save opens.
  readCount(saved["freeLife"]);
  readCount(saved["paidLife"]);
  readTime(saved["freeLifeRecoveryTimestamp"]);
  lastAppReviewDate_ = saved["lastAppReviewDate"].maybe(readTime);
  receivedPresents_ = saved["receivedPresents"].list(ReceivedPresent::read);
  // The server keeps no receipts, so what was offered when they were lost may have been received.
  const bool isReceiptListNewlyLost = (player.db.isLost(TABLE) && !saved.exists()) ||
                                      player.db.isLeftOut(TABLE, "/receivedPresents");
  isReceiptListLost_ = isReceiptListNewlyLost || saved["isReceiptListLost"].flag();
  lastPlayedEpisodeId_ = saved["lastPlayedEpisodeId"].text(MAIN_EPISODE);
  isTwitterAccountConnected_ = saved["isTwitterAccountConnected"].maybeFlag();
  if ((isAccountLost_ && !saved["isAccountLost"].flag()) || isReceiptListNewlyLost) {
    // What was read is written back at once, so that later starts find the document sound.
    save();
  }
}

void User::forgetAccountLoss() {
  if (isAccountLost_) {
    isAccountLost_ = false;
    save();
  }
}

bool User::save() {
  Json json{{"freeLife", freeLife_},
            {"paidLife", paidLife_},
            {"freeLifeRecoveryTimestamp", toUnixTime(freeLifeRecoveryTimestamp_)},
            {"receivedPresents", toJsonList(receivedPresents_)},
            {"lastPlayedEpisodeId", lastPlayedEpisodeId_}};
  if (!id_.empty()) {
    json["id"] = id_;
    json["token"] = token_;
  }
  if (lastAppReviewDate_) {
    json["lastAppReviewDate"] = toUnixTime(*lastAppReviewDate_);
  }
  putIfSet(json, "isTwitterAccountConnected", isTwitterAccountConnected_);
  putIfSet(json, "isAccountLost", isAccountLost_);
  putIfSet(json, "isReceiptListLost", isReceiptListLost_);
  if (!areLivesRead_) {
    const JsonReader saved = document_.read();
    json["freeLife"] = readCount(saved["freeLife"]);
    json["paidLife"] = readCount(saved["paidLife"]);
    json["freeLifeRecoveryTimestamp"] = saved["freeLifeRecoveryTimestamp"].longInteger(0);
  }
  return document_.write(json);
}

Query User::authorize(Query keys) const {
  keys["userId"] = id_;
  keys["userToken"] = token_;
  return keys;
}

void User::login(Scope& scope, const Outcome<>& outcome) {
  // Read even when no login follows: a save that waits for its repair is still played on.
  readLives();
  if (isAccountAwaitingRepair_) {
    outcome.onFailure(ERR_SAVE_DAMAGED);
    return;
  }
  const Registration registration = !id_.empty()                    ? Registration::none
                                    : isAccountLost_ || isRenewing_ ? Registration::renewed
                                                                    : Registration::first;
  if (registration == Registration::none || hasRoomForAccount(outcome)) {
    requestLogin(outcome.within(scope), registration);
  }
}

bool User::hasRoomForAccount(const Outcome<>& outcome) {
  // An account that the save cannot keep would be registered anew at every start. A disk that has
  // refused a write in this run may still take a small one into the log beside the file and lose
  // it as the game ends, so then the document must also reach the file itself.
  if (save() && (!player_.db.hasRefusedWrites() || player_.db.keepInTheFile())) {
    return true;
  }
  log::warn("no account is registered while the save has no room to keep it");
  outcome.onFailure(ERR_SAVE_FULL);
  return false;
}

void User::requestLogin(const Outcome<>& outcome, Registration registration) {
  const auto onReply = [this, outcome, registration](const Reply& reply) {
    if (reply.isError) {
      outcome.onFailure(Network::ERR);
      return;
    }
    // A save that waits for its repair cannot keep a new account, nor the copy of the old one.
    if (registration == Registration::none && reply.errorCode() == ERR_UNKNOWN_USER &&
        !player_.db.isOnHold()) {
      // The server has no such account any more and never will again: a new account lets the
      // player go on with the save as it is. The old id and token stay in a copy of the file.
      log::print("アカウントが見つからないため登録し直します");
      player_.db.keepCopy("replaced");
      id_.clear();
      token_.clear();
      isRenewing_ = true;
      // Told as a save that lost its account, until the player has closed the notice.
      isAccountLost_ = true;
      accountLost.emit();
      if (hasRoomForAccount(outcome)) {
        requestLogin(outcome, Registration::renewed);
      } else {
        loginAnswered.emit(false);
      }
      return;
    }
    std::optional<LoginReply> login = readLogin(reply, registration != Registration::none);
    std::string errorCode = reply.errorCode();
    // Taking another account or token would leave the saved one's token nowhere, so it counts as
    // a failed login.
    if (login && isAnotherAccount(login->user, "/login")) {
      login.reset();
      errorCode = ERR_OTHER_ACCOUNT;
    }
    if (login) {
      acceptLogin(*login, registration);
      outcome.onSuccess();
    } else {
      outcome.onFailure(errorCode);
    }
    loginAnswered.emit(login.has_value());
  };
  if (registration == Registration::none) {
    network_.tryPost(scope_, "/login", authorize(deviceKeys(DeviceKeys::all)), onReply);
  } else {
    network_.tryPost(scope_, "/users", deviceKeys(DeviceKeys::all), onReply);
  }
}

void User::acceptLogin(const LoginReply& reply, Registration registration) {
  log::print("ログインしました");
  isLoggedIn_ = true;
  merge(reply.user, "/login");
  save();
  coinPassbook.setUserData(id_, token_);
  if (reply.coinPassbook) {
    coinPassbook.setData(*reply.coinPassbook);
  }
  loginDate_ = reply.loginDate;
  countryCode_ = reply.countryCode;
  if (registration != Registration::none) {
    ref_ = reply.user.ref.value_or("none");
    services_.analytics.setUserProperties("ref", ref_);
  }
  // Only a new player's lives are filled; a renewed account keeps those of the save.
  const bool isFirst = registration == Registration::first;
  recoverFreeLife({.suppress = isFirst, .force = isFirst});
  syncUserPresents();
}

bool User::isAnotherAccount(const ServerUser& serverUser, std::string_view endpoint) const {
  if (!id_.empty() && !serverUser.id.value_or("").empty() && *serverUser.id != id_) {
    log::warn(
        fmt::format("{}: the reply names another account ({}, not {}), so none of it is taken",
                    endpoint, *serverUser.id, id_));
    return true;
  }
  // The server checks the token it issued, so a new one would lock the account out and leave the
  // saved one nowhere. Tokens are never logged.
  if (!token_.empty() && !serverUser.token.value_or("").empty() && *serverUser.token != token_) {
    log::warn(fmt::format("{}: the reply gives the account another token, so none of it is taken",
                          endpoint));
    return true;
  }
  return false;
}

bool User::merge(const ServerUser& serverUser, std::string_view endpoint) {
  // A reply answers for the account that asked: another's record is no part of this one.
  if (isAnotherAccount(serverUser, endpoint)) {
    return false;
  }
  const auto take = [](const std::optional<std::string>& value, auto& field) {
    if (value) {
      field = *value;
    }
  };
  // An empty id or token says nothing: the account's credentials are never given up for it.
  const auto takeCredential = [](const std::optional<std::string>& value, std::string& field) {
    if (value && !value->empty()) {
      field = *value;
    }
  };
  takeCredential(serverUser.id, id_);
  takeCredential(serverUser.token, token_);
  take(serverUser.userName, userName_);
  take(serverUser.iconCharaId, iconCharaId_);
  take(serverUser.handoverId, handoverId_);
  take(serverUser.handoverCode, handoverCode_);
  take(serverUser.ref, ref_);
  isVKRConnected_ = serverUser.isVKRConnected.value_or(isVKRConnected_);
  return true;
}

void User::syncLoginSession(Scope& scope, Callback<const std::string&> onSessionDestroyed) {
  if (!admit("syncLoginSession")) {
    return;
  }
  if (sessionCheck_.join(scope.guard(onSessionDestroyed))) {
    checkSession();
  }
}

void User::checkSession() {
  network_.tryGet(scope_, "/login_sessions", authorize(deviceKeys(DeviceKeys::idAndVersion)),
                  [this](const Reply& reply) {
                    // A failing server says nothing of where the session is.
                    if (reply.isError || reply.status >= 500) {
                      scope_.after(SESSION_RETRY,
                                   [this] { isLoggedIn_ ? checkSession() : sessionCheck_.drop(); });
                    } else if (reply.isOk()) {
                      sessionCheck_.drop();
                    } else {
                      isLoggedIn_ = false;
                      sessionCheck_.end(reply.errorCode());
                    }
                  });
}

void User::becomeAdmin() {
  const std::string& secret = services_.settings.adminSecret;
  if (!admit("becomeAdmin") || secret.empty()) {
    return;
  }
  network_.tryPost(scope_, "/adminUsers", authorize({{"secret", secret}}),
                   [this](const Reply& reply) {
                     if (reply.isOk()) {
                       isAdmin_ = true;
                       services_.analytics.setUserProperties("is_admin", true);
                     }
                   });
}

void User::setEpisodeId(const std::string& episodeId) {
  lastPlayedEpisodeId_ = episodeId;
  save();
  episodeIdSet.emit(lastPlayedEpisodeId_);
}

bool User::canPromptReview() {
  return admit("canPromptReview") &&
         (!lastAppReviewDate_ || services_.clock.now() - *lastAppReviewDate_ > REVIEW_INTERVAL);
}

void User::setReviewDate() {
  if (admit("setReviewDate")) {
    lastAppReviewDate_ = services_.clock.now();
    save();
  }
}

bool User::admit(std::string_view operation, const Callback<const std::string&>& onFailure) {
  if (isLoggedIn_) {
    return true;
  }
  refused.emit(operation);
  log::warn("ログインしていないため実行をキャンセルします", fmt::format("User:{}", operation));
  onFailure(ERR_NOT_LOGGED_IN);
  return false;
}

Query User::deviceKeys(DeviceKeys which) const {
  const DeviceInfo& device = services_.system.device;
  Query keys{{"deviceId", services_.settings.isSimulator ? "simulator" : device.deviceId}};
  if (which != DeviceKeys::id) {
    keys["appVer"] = services_.settings.appVer;
  }
  if (which == DeviceKeys::all) {
    keys["model"] = device.model;
  }
  return keys;
}

bool User::isInServedCountry() const {
  return services_.settings.isSimulator || countryCode_ == "JP";
}

}  // namespace zq
