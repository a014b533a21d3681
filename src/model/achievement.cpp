/*
 * Fetches a player's achievement histories, reports newly won ones to the server and keeps
 * unconfirmed ids for another try. A load goes through `request`, which stores the list, emits
 * `loaded` and then calls back. `achieve` marks its ids in the saved bag before posting and clears
 * them once the server answers with a readable list, so `recover` only has to post whatever is
 * still in the bag.
 */
#include "model/achievement.hpp"

#include <nlohmann/json.hpp>

#include "core/lists.hpp"
#include "extension/network.hpp"
#include "model/player_state.hpp"
#include "model/user.hpp"

namespace zq {
namespace {

constexpr char ENDPOINT[] = "/achievementHistories";
constexpr Duration RETRY_DELAY = 500ms;

/// Nothing when the call failed or the list is not one of histories.
std::optional<Achievements::List> readHistories(const Reply& reply, const JsonReader& list) {
  // A JsonError from a single record discards the whole list, so callers get all of the histories
  // or nothing.
  try {
    return reply.isOk() && list.exists() ? std::optional(list.list(Achievement::read))
                                         : std::nullopt;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

Achievements& PlayerState::achievements() {
  return model<Achievements>(db, services.scheduler, services.network, user());
}

// The date stands on the history itself, the other fields on the achievement nested in it.
Achievement Achievement::read(const JsonReader& history) {
  const JsonReader json = history["achievement"];
  return {.id = json["id"].text(),
          .icon = json["icon"].text(""),
          .name = json["name"].text(""),
          .description = json["description"].text(""),
          .level = json["level"].integer(1),
          .charaId = json["charaId"].text(""),
          .achievedDate = history["date"].maybeText()};
}

Achievements::Achievements(Database& db, Scheduler& scheduler, Network& network, const User& user)
    : temporaryBag_(db, "temp_achievement_bag"),
      network_(network),
      user_(user),
      scope_(scheduler) {}

/// The load itself runs on the model's scope: without `noRetry` it goes on until the list arrives,
/// and only the caller's callbacks end with the caller.
void Achievements::load(Scope& scope, const LoadOptions& options) {
  if (options.noRetry) {
    request({.targetUserId = options.targetUserId,
             .noRetry = true,
             .onSuccess = scope.guard(options.onSuccess),
             .onFailure = scope.guard(options.onFailure)});
    return;
  }
  // One load for each list goes on until it arrives; a second caller joins it.
  Joined<const List&>& retrying = retrying_[options.targetUserId.value_or("")];
  // `join` tells whether this caller has to start the request. The lambda may hold `retrying` by
  // reference because a std::map never moves its elements when others are inserted.
  if (retrying.join(scope.guard(options.onSuccess))) {
    request({.targetUserId = options.targetUserId,
             .onSuccess = [&retrying](const List& list) { retrying.end(list); }});
  }
}

void Achievements::request(const LoadOptions& options) {
  const auto onFailure = [this, options] {
    if (options.noRetry) {
      options.onFailure();
    } else {
      // The options are copied into the timer, so a retry keeps its target and callbacks. It
      // enters `request` from the top and checks the login again.
      scope_.after(RETRY_DELAY, [this, options] { request(options); });
    }
  };
  // Being logged out counts as a failed attempt: with `noRetry` the caller hears of it at once,
  // otherwise the load tries every 500 ms until the player has logged in.
  if (!user_.isLoggedIn()) {
    onFailure();
    return;
  }
  const std::string target = options.targetUserId.value_or(user_.id());
  network_.tryGet(scope_, ENDPOINT, user_.authorize({{"targetUserId", target}}),
                  [=, this](const Reply& reply) {
                    auto list = readHistories(reply, reply.json());
                    if (!list) {
                      onFailure();
                      return;
                    }
                    // The list and its owner are both replaced before `loaded` goes out, so
                    // listeners see a matching pair. Pointers got from `findById` before this are
                    // no longer valid.
                    data = std::move(*list);
                    dataUserId = target;
                    loaded.emit(*this);
                    options.onSuccess(data);
                  });
}

const Achievement* Achievements::findById(std::string_view id) const {
  return findBy(data, &Achievement::id, id);
}

void Achievements::achieve(Scope& scope, const std::vector<std::string>& ids,
                           const Outcome<const List&>& outcome) {
  // Nothing to report is a success without a request, which is also how `recover` ends when the
  // bag is empty.
  if (ids.empty()) {
    outcome.onSuccess({});
    return;
  }
  if (!user_.isLoggedIn()) {
    outcome.onFailure("");
    return;
  }
  // Marked before the post, so the ids outlast a failed or lost reply.
  for (const std::string& id : ids) {
    temporaryBag_.set(id);
  }
  network_.tryPost(scope_, ENDPOINT, user_.authorize({{"achievementIds", encodeJson(ids)}}),
                   [this, ids, outcome = outcome.within(scope)](const Reply& reply) {
                     const auto created = readHistories(reply, reply.json()["createdHistories"]);
                     if (!created) {
                       outcome.onFailure("");
                       return;
                     }
                     // Clears the ids that were sent, not just those created. If "a" and "b" are
                     // sent and the server creates only "b", both leave the bag and the caller is
                     // given "b" alone.
                     for (const std::string& id : ids) {
                       temporaryBag_.unset(id);
                     }
                     outcome.onSuccess(*created);
                   });
}

void Achievements::recover() {
  achieve(scope_, temporaryBag_.keys());
}

}  // namespace zq
