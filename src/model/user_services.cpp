// The user's profile, version check, notification settings and link with the account platform.
#include "config/settings.hpp"
#include "core/json_writing.hpp"
#include "core/lists.hpp"
#include "core/log.hpp"
#include "model/app_info.hpp"
#include "model/player_state.hpp"
#include "model/user.hpp"

namespace zq {

namespace {

constexpr char DEFAULT_ICON_CHARA_ID[] = "アカリ";
constexpr int MAX_CARD_BONUS = 10;

/// Hands a 200 reply to `accept` and turns anything else into a code. A refusal of the server,
/// not a failed transport, is logged after `refusalLabel` where one is given.
ReplyListener unlessFailed(Callback<const std::string&> onFailure, std::string transportCode,
                           Callback<const JsonReader&> accept, const char* refusalLabel = nullptr) {
  // Everything is captured by copy, because the reply arrives after unlessFailed has returned.
  return [=](const Reply& reply) {
    if (reply.isOk()) {
      accept(reply.json());
      return;
    }
    // isError stands for a failed transport, which carries no code of the server, so the caller's
    // own code is given. A refusal without a code becomes "error".
    if (reply.isError) {
      onFailure(transportCode);
      return;
    }
    const std::string errorCode = reply.errorCode("error");
    if (refusalLabel) {
      log::print(refusalLabel, errorCode);
    }
    onFailure(errorCode);
  };
}

}  // namespace

// Only cardId is required. A missing title reads as empty and a missing num as 0, which adds
// nothing in getAdditionalFriendPoint.
OwnedCard OwnedCard::read(const JsonReader& json) {
  return {json["cardId"].text(), json["title"].text(""), json["num"].integer(0)};
}

NotificationSetting NotificationSetting::read(const JsonReader& json) {
  return {json["key"].text(), json["on"].flag()};
}

Json NotificationSetting::toJson() const {
  return {{"key", key}, {"on", on}};
}

// Empty means that the user is not admitted. An admitted user who has chosen no icon gets the
// default, so callers can tell the two apart.
std::optional<std::string> User::getIconCharaId() {
  if (!admit("getIconCharaId")) {
    return std::nullopt;
  }
  return iconCharaId_.value_or(DEFAULT_ICON_CHARA_ID);
}

void User::editProfile(Scope& scope, const std::string& userName,
                       const std::optional<std::string>& charaId, const Outcome<>& outcome) {
  if (!admit("editProfile", outcome.onFailure)) {
    return;
  }
  Query keys = authorize({{"userName", userName}});
  // Without a charaId the key is left out altogether, not sent empty.
  if (charaId) {
    keys["charaId"] = *charaId;
  }
  // The request runs in scope_, the user's own, and only the answer is tied to the caller's scope.
  // The new profile is thus merged and saved independently of the screen that sent it.
  const Outcome<> heard = outcome.within(scope);
  const auto accept = [this, heard](const JsonReader& reply) {
    // A reply that belongs to another account is not merged. It must return before save, and the
    // caller hears ERR_OTHER_ACCOUNT although the server answered with success.
    if (!merge(ServerUser::read(reply["user"]), "/profile")) {
      heard.onFailure(ERR_OTHER_ACCOUNT);
      return;
    }
    save();
    heard.onSuccess();
  };
  network_.tryPost(scope_, "/profile", keys,
                   unlessFailed(heard.onFailure, "editProfile-error", accept));
}

void User::checkLatestAppVer(Scope& scope, Callback<const VersionCheck&> listener) {
  network_.tryRequest(scope, {.url = "/version_zq.json"}, [this, listener](const Reply& reply) {
    const JsonReader latest = reply.json();
    const auto isReached = [&](const char* field, const std::string& own) {
      // A field that is missing or is not text counts as not reached. Both flags can therefore be
      // false without a newer version, and the listener has to look at isError as well.
      return latest[field].isText() && latest[field].text() <= own;
    };
    listener({.isError = reply.isError,
              .isLatestAppVer = isReached("appVer", services_.settings.appVer),
              .isLatestPatchVer = isReached("patchVer", getPatchVer(services_.files))});
  });
}

// Nobody waits for the answer, so a failed post goes unnoticed by the caller.
void User::setOneSignalUserId(const std::string& pushId) {
  if (admit("setOneSignalUserId")) {
    network_.tryPost(scope_, "/onesignalUserIds", authorize({{"onesignalUserId", pushId}}), {});
  }
}

void User::syncNotificationSetting(Scope& scope,
                                   const Outcome<std::vector<NotificationSetting>>& outcome) {
  if (!admit("syncNotificationSetting", outcome.onFailure)) {
    return;
  }
  // The failure carries the server's code as it stands: none after a lost connection or a refusal
  // without one. The side menu tells the player in its own words.
  network_.tryGet(scope, "/notificationSettings", authorize(), [outcome](const Reply& reply) {
    if (reply.isOk()) {
      outcome.onSuccess(reply.json()["settings"].list(NotificationSetting::read));
    } else {
      outcome.onFailure(reply.errorCode());
    }
  });
}

void User::updateNotificationSettings(Scope& scope,
                                      const std::vector<NotificationSetting>& settings,
                                      const Outcome<>& outcome) {
  if (!admit("updateNotificationSettings", outcome.onFailure)) {
    return;
  }
  // The post runs in scope_ and only its answer is bound to the caller. The settings go as a
  // single JSON text under settingJson, so the whole list is sent at once.
  const Outcome<> heard = outcome.within(scope);
  // The settings popup says nothing of why, so no code is passed on.
  network_.tryPost(scope_, "/notificationSettings",
                   authorize({{"settingJson", encodeJson(toJsonList(settings))}}),
                   [heard](const Reply& reply) {
                     if (reply.isOk()) {
                       heard.onSuccess();
                     } else {
                       heard.onFailure("");
                     }
                   });
}

// Returns copies, which stay valid when syncVKRCards replaces the cards. The list is empty both
// for an unknown id and for a user who is not admitted.
std::vector<OwnedCard> User::findCard(std::string_view cardId) {
  if (!admit("findCard")) {
    return {};
  }
  std::vector<OwnedCard> cards = ownCards_;
  std::erase_if(cards, [&](const OwnedCard& card) { return card.cardId != cardId; });
  return cards;
}

int User::getAdditionalFriendPoint(const std::vector<std::string>& skillCardIds) {
  if (!admit("getAdditionalFriendPoint")) {
    return 0;
  }
  int bonus = 0;
  for (const std::string& cardId : skillCardIds) {
    if (const OwnedCard* card = findBy(ownCards_, &OwnedCard::cardId, cardId)) {
      // Each card adds at most what is left up to the cap. Nums of 7 and 5 add 7 and then 3, which
      // makes 10. A negative num adds 0. As bonus never passes the cap, the upper bound of clamp
      // never falls below 0. An id listed twice counts twice.
      bonus += std::clamp(card->num, 0, MAX_CARD_BONUS - bonus);
    }
  }
  return bonus;
}

void User::connectVKR(Scope& scope, const std::string& vkrUserId, const std::string& vkrUserToken,
                      const Outcome<>& outcome) {
  if (!admit("connectVKR", outcome.onFailure)) {
    return;
  }
  const Outcome<> heard = outcome.within(scope);
  const auto accept = [this, heard] {
    // syncVKRCards refuses to ask until this is set. It is set before onSuccess, so the listener
    // can fetch the cards straight away.
    isVKRConnected_ = true;
    heard.onSuccess();
  };
  network_.tryPost(
      scope_, "/vkrConnections",
      authorize({{"vkrUserId", vkrUserId}, {"vkrUserToken", vkrUserToken}}),
      unlessFailed(heard.onFailure, "connectVKR-error", accept, "アカウント連携エラー:"));
}

// Fetches the cards that findCard and getAdditionalFriendPoint read. Until it has succeeded they
// work on what ownCards_ held before.
void User::syncVKRCards(Scope& scope, const Outcome<>& outcome) {
  if (!admit("syncVKRCards", outcome.onFailure)) {
    return;
  }
  if (!isVKRConnected_) {
    outcome.onFailure(ERR_VKR_NOT_CONNECTED);
    return;
  }
  const Outcome<> heard = outcome.within(scope);
  const auto accept = [this, heard](const JsonReader& cards) {
    // The reply replaces the whole list, so a card that the server no longer names disappears. A
    // failed request leaves the earlier cards.
    ownCards_ = cards.list(OwnedCard::read);
    heard.onSuccess();
  };
  network_.tryGet(scope_, "/vkrCards", authorize(),
                  unlessFailed(heard.onFailure, "syncVKRCards-error", accept));
}

void User::transferCoinsFromVKR(Scope& scope, const std::string& vkrUserId,
                                const std::string& vkrUserToken, const Outcome<int>& outcome) {
  if (!admit("transferCoinsFromVKR", outcome.onFailure)) {
    return;
  }
  const Outcome<int> heard = outcome.within(scope);
  const auto accept = [heard](const JsonReader& result) {
    log::print("コイン移動結果:", result);
    // The caller gets one sum: 30 free and 20 paid coins give 50, and a missing field counts as 0.
    // coinPassbook is not changed here.
    heard.onSuccess(result["freeCoins"].integer(0) + result["paidCoins"].integer(0));
  };
  // This uses postOnce where the other requests use tryPost, because a transfer that is sent twice
  // could move the coins twice.
  network_.postOnce(
      scope_, "/vkrCoinTransfers",
      authorize({{"vkrUserId", vkrUserId}, {"vkrUserToken", vkrUserToken}}),
      unlessFailed(heard.onFailure, "coin-transfer-error", accept, "コイン移動エラー:"));
}

}  // namespace zq
