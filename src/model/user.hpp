// The player's account: login, lives, presents, the handover and the other calls in its name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.hpp"
#include "core/joined.hpp"
#include "core/signal.hpp"
#include "extension/network.hpp"
#include "model/coin_passbook.hpp"
#include "model/present_campaign.hpp"
#include "model/saved_document.hpp"
#include "model/user_present.hpp"

namespace zq {

class PlayerState;
struct LoginReply;
struct Services;

/// A card owned on the maker's account platform.
struct OwnedCard {
  static OwnedCard read(const JsonReader& json);

  std::string cardId;
  std::string title;
  int num = 0;
};

struct NotificationSetting {
  static NotificationSetting read(const JsonReader& json);
  Json toJson() const;
  bool operator==(const NotificationSetting&) const = default;

  std::string key;
  bool on = false;
};

struct VersionCheck {
  bool isError = false;
  bool isLatestAppVer = false;
  bool isLatestPatchVer = false;
};

struct RefillOptions {
  /// Without the announcement.
  bool suppress = false;
  bool force = false;
};

enum class LifeSource { ticket, debug };

/// The server's record of the account, read whole before any of it is taken. Absent fields keep
/// what the user has.
struct ServerUser {
  static ServerUser read(const JsonReader& json);

  std::optional<std::string> id;
  std::optional<std::string> token;
  std::optional<std::string> userName;
  std::optional<std::string> iconCharaId;
  std::optional<std::string> handoverId;
  std::optional<std::string> handoverCode;
  std::optional<bool> isVKRConnected;
  /// Where a new player came from.
  std::optional<std::string> ref;
};

/// What needs the server's consent is refused while logged out: it announces `refused`, fails with
/// `ERR_NOT_LOGGED_IN` and answers false or nothing. A reply always takes effect; only the
/// callbacks belong to the scope that is passed in.
class User {
public:
  static constexpr int FREE_LIFE_MAX = 10;
  /// The daily refill times, in local time.
  static constexpr std::array<std::string_view, 1> LIFE_RECOVERY_HMS_LIST{"17:00:00"};
  static constexpr char ERR_NOT_LOGGED_IN[] = "not_logged_in";
  static constexpr char ERR_OLD_DEVICE[] = "old-device-id";
  /// The server refuses the saved token; it may take it again later.
  static constexpr char ERR_INVALID_TOKEN[] = "invalid-token";
  /// The server has no account of the saved id any more, as when it has lost its data.
  static constexpr char ERR_UNKNOWN_USER[] = "unknown-user";
  /// What `login` answers while the damaged save's account waits for its repair.
  static constexpr char ERR_SAVE_DAMAGED[] = "save-damaged";
  /// What `login` answers instead of registering while the save has no room for the account.
  static constexpr char ERR_SAVE_FULL[] = "save-full";
  /// What `login` and `editProfile` answer for a reply that names an account other than the saved
  /// one.
  static constexpr char ERR_OTHER_ACCOUNT[] = "other-account";
  /// What a restore answers while a purchase is out.
  static constexpr char ERR_PURCHASE_OUT[] = "purchase-out";
  /// What a purchase answers while a restore or a code is out.
  static constexpr char ERR_HANDOVER_OUT[] = "handover-out";
  static constexpr char ERR_VKR_NOT_CONNECTED[] = "VKR連携していません";

  static constexpr char TABLE[] = "user";

  explicit User(PlayerState& player);

  // The record and the session: user.cpp.

  /// Empty before the first registration.
  const std::string& id() const { return id_; }
  bool isLoggedIn() const { return isLoggedIn_; }
  bool isAdmin() const { return isAdmin_; }
  /// Where the player came from, as the server told at the registration: "none" when it did not.
  /// Empty until then.
  const std::string& ref() const { return ref_; }
  std::optional<Time> loginDate() const { return loginDate_; }
  /// The keys with `userId` and `userToken` added, for a call in the player's name.
  Query authorize(Query keys = {}) const;

  /// Registers on the first run, and again when the server has no account of the saved id or the
  /// save's account could not be read; a refused token keeps the account, and so does a reply that
  /// names another account or another token, which fails and takes nothing.
  void login(Scope& scope, const Outcome<>& outcome = {});
  /// The save held an account that could not be read, or that the server no longer knows, so a
  /// new one is registered: the player has to be told, since only a handover code brings the old
  /// one back.
  bool isAccountLost() const { return isAccountLost_; }
  /// The player has closed the notice of the loss.
  void forgetAccountLoss();
  /// The save is damaged, has not been rebuilt yet for want of room, and its account cannot be
  /// read as it is: nothing is registered in its place until a later start has rebuilt it, since
  /// that may find the account again.
  bool isAccountAwaitingRepair() const { return isAccountAwaitingRepair_; }
  /// Logs out when the server no longer takes this device's session, and tells the server's code:
  /// `ERR_OLD_DEVICE` when the account has moved to another device. Asks again while the server is
  /// away or failing. A call while a check is under way joins it.
  void syncLoginSession(Scope& scope, Callback<const std::string&> onSessionDestroyed = {});
  void becomeAdmin();

  const std::string& lastPlayedEpisodeId() const { return lastPlayedEpisodeId_; }
  void setEpisodeId(const std::string& episodeId);
  bool canPromptReview();
  void setReviewDate();

  /// The server no longer knows the saved account, so a new one is being registered.
  Signal<> accountLost;
  /// After every login reply, with whether it was accepted.
  Signal<bool> loginAnswered;
  /// With the name of the operation.
  Signal<std::string_view> refused;
  Signal<const std::string&> episodeIdSet;

  // Lives, which work logged out too: user_lives.cpp. They are 0 until `login` reads them.

  int freeLife() const { return freeLife_; }
  int paidLife() const { return paidLife_; }
  int getTotalLife() const { return freeLife_ + paidLife_; }

  /// Spends free lives first. Answers at once: "invalid_life_action" or "life_shortage" on failure.
  void useLifeByAction(std::optional<int> lifeToUse, const Outcome<>& outcome = {});
  /// Gives back what an action that failed took. The free lives stop at the maximum, which a
  /// refill meanwhile may have reached.
  void giveLifeBack(int freeLife, int paidLife) { addLife(freeLife, paidLife); }
  /// Fills the free lives when the server's clock has passed a refill time since the last refill.
  void recoverFreeLife(RefillOptions options = {});
  /// Answers at once: the wallet's code when there is no ticket.
  void recoverPaidLife(LifeSource by, const Outcome<>& outcome = {});
  /// Whether the device's clock stands in the minute of a refill.
  bool isRefillMinute() const;
  /// Sets both counts, whatever the maximum.
  void setLife(int freeLife, int paidLife);

  Signal<> lifeSet;
  Signal<> freeLifeRecovered;

  // Coins and presents: user_goods.cpp.

  void syncCoinPassbook();
  /// Ends in one `purchaseAnswered`. While a purchase is out another is not sent: the one out
  /// answers. While a restore or a code is out it is refused with `ERR_HANDOVER_OUT`.
  void purchaseVantorProduct(const VantorProduct& product);
  bool isRewardAdsEnabled();

  void syncUserPresents();
  std::vector<UserPresent> getReceivablePresents() const;
  bool isReceivedPresent(std::string_view presentId) const;
  /// Runs `grant` and records the receipt as one change. False, with neither done, when logged out
  /// or when the present was taken before.
  bool receivePresent(const std::string& presentId, std::optional<std::string> selected = {},
                      const Callback<>& grant = {});

  CoinPassbook coinPassbook;
  UserPresents userPresents;
  Signal<const PurchaseResult&> purchaseAnswered;
  Signal<> presentsSynced;
  Signal<const ReceivedPresent&> presentReceived;

  // The handover: user_handover.cpp.

  /// Both are empty until a code has been issued.
  const std::string& handoverId() const { return handoverId_; }
  const std::string& handoverCode() const { return handoverCode_; }
  bool isHandoverDone() const { return isHandoverDone_; }

  /// While a purchase is out, the code and the upload wait for its answer, so that the save that
  /// moves holds its goods.
  void createHandoverCode(Scope& scope, const std::string& handoverId, const Outcome<>& outcome);
  void uploadGameData();
  /// Replaces the save with the server's copy and locks it until the next start. Refused with
  /// `ERR_PURCHASE_OUT` while a purchase is out, whose goods would go into the save it replaces.
  void handover(Scope& scope, const std::string& handoverId, const std::string& handoverCode,
                const Outcome<>& outcome);

  // The profile, versions, notifications and the account platform: user_services.cpp.

  const std::optional<std::string>& userName() const { return userName_; }
  /// The chosen character, or the default one; nothing while logged out.
  std::optional<std::string> getIconCharaId();
  void editProfile(Scope& scope, const std::string& userName,
                   const std::optional<std::string>& charaId, const Outcome<>& outcome);

  void checkLatestAppVer(Scope& scope, Callback<const VersionCheck&> listener);

  void setOneSignalUserId(const std::string& pushId);
  void syncNotificationSetting(Scope& scope,
                               const Outcome<std::vector<NotificationSetting>>& outcome);
  void updateNotificationSettings(Scope& scope, const std::vector<NotificationSetting>& settings,
                                  const Outcome<>& outcome);

  bool isVKRConnected() const { return isVKRConnected_; }
  const std::vector<OwnedCard>& ownCards() const { return ownCards_; }
  /// None while logged out.
  std::vector<OwnedCard> findCard(std::string_view cardId);
  /// The bonus bond points per present, 0 to 10, for the ids of an event's skill cards.
  int getAdditionalFriendPoint(const std::vector<std::string>& skillCardIds);
  void connectVKR(Scope& scope, const std::string& vkrUserId, const std::string& vkrUserToken,
                  const Outcome<>& outcome);
  /// Fetches `ownCards`.
  void syncVKRCards(Scope& scope, const Outcome<>& outcome = {});
  /// Succeeds with the number of coins that were moved.
  void transferCoinsFromVKR(Scope& scope, const std::string& vkrUserId,
                            const std::string& vkrUserToken, const Outcome<int>& outcome);

  // Giveaways and the social network: user_campaigns.cpp.

  bool isPresentCampaignEnabled();
  /// Ends in `campaignsLoaded`.
  void getPresentCampaigns();
  bool isTwitterLoggedIn() const { return isTwitterLoggedIn_; }
  bool isTwitterAccountConnected() const { return isTwitterAccountConnected_.value_or(false); }
  void twitterLogin(Scope& scope, const Outcome<>& outcome = {});
  void isRetweeted(Scope& scope, const std::string& tweetId, Callback<bool> onComplete);
  void isFollowingOfficialAccount(Scope& scope, Callback<bool> onComplete);
  /// Fills the campaign's status. The campaign must last as long as the scope.
  void syncCampaignStatus(Scope& scope, PresentCampaign& campaign, Callback<> onComplete = {});

  /// With whether the load failed.
  Signal<bool, const PresentCampaigns&> campaignsLoaded;
  Signal<> twitterLoginAnswered;
  Signal<const PresentCampaign&> campaignStatusSynced;

private:
  /// The guard: false, after refusing, while logged out.
  bool admit(std::string_view operation, const Callback<const std::string&>& onFailure = {});
  /// What each request says of the device: its id always, the game's version and the model's
  /// name where the server asks for them.
  enum class DeviceKeys { id, idAndVersion, all };
  Query deviceKeys(DeviceKeys which) const;
  bool isInServedCountry() const;
  /// False when the save refused it for now.
  bool save();
  /// Takes the server's record field by field; false, taking nothing, when it names another
  /// account or token.
  bool merge(const ServerUser& serverUser, std::string_view endpoint);
  /// Whether the server's record is of an account other than the one held, or gives it another
  /// token, which is warned of.
  bool isAnotherAccount(const ServerUser& serverUser, std::string_view endpoint) const;
  void checkSession();
  /// Records a receipt for each present of the list that has none.
  void countOfferedPresentsAsReceived();
  /// A renewed account replaces one that the server no longer knows.
  enum class Registration { none, first, renewed };
  void requestLogin(const Outcome<>& outcome, Registration registration);
  /// Whether the save takes the account's document now, before a registration, into the file
  /// itself when a write was refused in this run; fails the login when it does not.
  bool hasRoomForAccount(const Outcome<>& outcome);
  void acceptLogin(const LoginReply& reply, Registration registration);

  /// Takes the lives of the saved document, as each login does first.
  void readLives();
  void addLife(int freeLife, int paidLife);
  bool isRefillDue(Time serverTime) const;
  void purchase(const VantorProduct& product, int attemptsLeft);
  /// The goods of purchases still due are paid in from a fresh passbook, so that a save handed
  /// over carries them: the due purchases themselves are not handed over.
  void payDueGoods(const Outcome<>& then);
  /// Runs `then` once no purchase is out.
  void afterPurchase(Callback<> then);
  /// Counts a restore or a code as out until it is answered.
  Outcome<> whileHandoverOut(const Outcome<>& answer);
  Query gameDataKeys() const;
  bool restore(const JsonReader& gameData);

  PlayerState& player_;
  const Services& services_;
  Network& network_;
  SavedDocument document_;

  // Saved.
  std::string id_;
  std::string token_;
  int freeLife_ = 0;
  int paidLife_ = 0;
  Time freeLifeRecoveryTimestamp_;
  std::optional<Time> lastAppReviewDate_;
  std::vector<ReceivedPresent> receivedPresents_;
  std::string lastPlayedEpisodeId_;
  std::optional<bool> isTwitterAccountConnected_;

  // For this run only.
  bool isAccountLost_ = false;
  bool isAccountAwaitingRepair_ = false;
  /// The server no longer knows the saved account: the next registration renews it, keeping the
  /// save's lives, even when the first try does not reach the server.
  bool isRenewing_ = false;
  /// The receipts could not be read: the presents of the next list fetched count as received.
  bool isReceiptListLost_ = false;
  bool isLoggedIn_ = false;
  bool isAdmin_ = false;
  bool isHandoverDone_ = false;
  /// Restores and codes whose answer has not come.
  int handoversOut_ = 0;
  bool isTwitterLoggedIn_ = false;
  bool isVKRConnected_ = false;
  std::optional<Time> loginDate_;
  std::string countryCode_;
  std::optional<std::string> userName_;
  std::optional<std::string> iconCharaId_;
  std::string handoverId_;
  std::string handoverCode_;
  std::vector<OwnedCard> ownCards_;
  std::string ref_;
  /// Until the login has read the lives, a save keeps those of the document.
  bool areLivesRead_ = false;
  /// Tells those who asked when the session was found lost.
  Joined<const std::string&> sessionCheck_;

  Scope scope_;
};

}  // namespace zq
