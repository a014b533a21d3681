// The one door to the game server's bond endpoints.
#include "core/lists.hpp"
#include "extension/read_reply.hpp"
#include "model/character.hpp"
#include "model/kizuna_event.hpp"
#include "model/player_state.hpp"
#include "model/server_load.hpp"
#include "model/user.hpp"

namespace zq {
namespace {

constexpr Duration LOAD_RETRY = 1000ms;
constexpr Duration LOGIN_WAIT = 500ms;

// Checks the login again after each LOGIN_WAIT and sends the request once it is there. Until then
// the listener hears nothing, neither success nor failure.
void getWhenLoggedIn(PlayerState& player, Scope& scope, const char* path,
                     const std::string& eventId, const ReplyListener& listener) {
  if (player.user().isLoggedIn()) {
    player.services.network.tryGet(scope, path, player.user().authorize({{"eventId", eventId}}),
                                   listener);
  } else {
    // The id and the listener are copied for the later call, but the player and the scope are held
    // by reference and must still exist when it runs. `path` is copied as a bare pointer, which
    // suits the string literals that the callers pass.
    scope.after(LOGIN_WAIT,
                [=, &player, &scope] { getWhenLoggedIn(player, scope, path, eventId, listener); });
  }
}

}  // namespace

KizunaEvents& PlayerState::kizunaEvents() {
  return model<KizunaEvents>(*this);
}

KizunaEvents::KizunaEvents(PlayerState& player)
    : player_(player), scope_(player.services.scheduler) {}

// Calls made while a load is under way, or after it has succeeded, start no second request.
// `setData` ends the joined load.
KizunaEvents& KizunaEvents::load() {
  if (!isLoaded_ && loading_.join()) {
    fetch();
  }
  return *this;
}

void KizunaEvents::fetch() {
  const auto read = [](const JsonReader& json) {
    return std::pair(json["kizunaEventRecords"].list(KizunaEvent::read),
                     json["groups"].list(KizunaGroup::read));
  };
  const auto take = [this](auto lists) {
    setData(std::move(lists.first), std::move(lists.second));
  };
  loadUntilRead(scope_, player_.services.network, player_.user(),
                {.path = "/kizunaEventRecords", .retryDelay = LOAD_RETRY}, read, take);
}

// Runs once the lists have been read. The groups are stored before the loop because `setPoint`
// looks up each event's group to decide whether a character's level changes. The flag is set
// before `dataSet` goes out, so listeners already see `isLoaded()` as true.
void KizunaEvents::setData(std::vector<KizunaEvent> events, std::vector<KizunaGroup> groups) {
  loading_.end();
  isLoaded_ = true;
  groups_ = std::move(groups);
  for (KizunaEvent& event : events) {
    // An event of an unknown character is dropped with a warning. `setPoint` relies on this, as it
    // uses the character it finds without a null check.
    if (player_.characters().findByCharaId(event.charaId)) {
      setPoint(event, event.point);
      data_.push_back(std::move(event));
    } else {
      log::warn("存在しないキャラのイベントです", event.eventId, event.charaId);
    }
  }
  dataSet.emit();
}

// Every change of points goes through here, so that `Character::level` keeps step with the
// permanent bond. Events of other groups change only their own points.
void KizunaEvents::setPoint(KizunaEvent& event, int point) {
  event.point = point;
  if (const KizunaGroup* group = findGroup(event.eventGroupId); group && group->isDefault) {
    player_.characters().findByCharaId(event.charaId)->level = event.levelNumberAt(point);
  }
}

KizunaEvent& KizunaEvents::eventWith(std::string_view eventId) {
  KizunaEvent* event = findBy(data_, &KizunaEvent::eventId, eventId);
  // An id that is not loaded is a caller's mistake here, whereas `findById` answers null for it.
  require(event != nullptr, "no such bond event is loaded");
  return *event;
}

const KizunaEvent* KizunaEvents::findById(std::string_view eventId) const {
  return findBy(data_, &KizunaEvent::eventId, eventId);
}

const KizunaGroup* KizunaEvents::findGroup(std::string_view groupId) const {
  return findBy(groups_, &KizunaGroup::eventGroupId, groupId);
}

const KizunaGroup* KizunaEvents::findDefaultGroup() const {
  return findIf(groups_, &KizunaGroup::isDefault);
}

// Without a default group no event matches, and the answer is null.
const KizunaEvent* KizunaEvents::findDefaultEventOfChara(std::string_view charaId) const {
  const KizunaGroup* group = findDefaultGroup();
  return findIf(data_, [&](const KizunaEvent& event) {
    return group && event.eventGroupId == group->eventGroupId && event.charaId == charaId;
  });
}

// The list holds pointers into `data_`, not copies, so later changes of points show through it.
KizunaEvents::List KizunaEvents::findEventsByGroupId(std::string_view groupId) const {
  return selectIf(data_, [&](const KizunaEvent& event) { return event.eventGroupId == groupId; });
}

KizunaEvents::List KizunaEvents::findByCharaId(std::string_view charaId) const {
  return selectIf(data_, [&](const KizunaEvent& event) { return event.charaId == charaId; });
}

void KizunaEvents::addFriendPoint(const std::string& eventId, int addPoint,
                                  const Outcome<const PointsAdded&>& outcome) {
  // Looked up before the login check, so an unknown id fails the requirement even for a player who
  // is logged out.
  KizunaEvent& event = eventWith(eventId);
  if (!player_.user().isLoggedIn()) {
    outcome.onFailure(ERR_NOT_LOGGED_IN);
    return;
  }
  // The reply comes later, so the old points are copied now, while the event is kept by reference.
  // That reference holds because `data_` does not grow after loading.
  const auto onReply = [this, &event, addPoint, outcome,
                        prevPoint = event.point](const Reply& reply) {
    const auto answer = readReply(reply, [](const JsonReader& json) {
      return std::pair(json["kizunaEventRecord"]["sumPoint"].integer(),
                       json["rewards"].list(BondReward::read));
    });
    if (!answer) {
      // A failed transport gets the fixed code; a reply that arrived but could not be read passes
      // on the server's own code.
      outcome.onFailure(reply.isError ? ERR_TRANSPORT : reply.errorCode());
      return;
    }
    // The server's total replaces the local one; `addPoint` is never added here. This has to
    // precede the comparison below, since `getLevel` reads the new points.
    setPoint(event, answer->first);
    // Both pointers lead into the same `levels`, so different addresses mean different levels.
    // Going from 90 to 120 past a first threshold of 100 compares null with level 1 and counts as
    // a level-up.
    const bool isLevelUp = event.getLevel() != event.getLevelAtPoint(prevPoint);
    outcome.onSuccess({event, addPoint, prevPoint, isLevelUp, answer->second});
  };
  const Query keys{{"eventId", eventId}, {"addPoint", std::to_string(addPoint)}};
  // Points sent twice would count twice.
  player_.services.network.postOnce(scope_, "/friendPoints", player_.user().authorize(keys),
                                    onReply);
}

void KizunaEvents::getRanking(Scope& scope, const std::string& eventId,
                              const Outcome<const Ranking&>& outcome) {
  getWhenLoggedIn(player_, scope, "/ranking", eventId, [=, this](const Reply& reply) {
    if (const auto ranking = readReply(reply, Ranking::read)) {
      // Keeps the loaded event up to date, so `getStatus` can move from ST_ENDED to ST_CLOSED
      // without another load.
      eventWith(eventId).isClosed = ranking->isClosed;
      outcome.onSuccess(*ranking);
      return;
    }
    // A transport error is left out of the signal, so only an answer from the server can raise a
    // blocking notice. The caller's `onFailure` runs in both cases.
    if (!reply.isError) {
      rankingRefused.emit(reply.errorCode());
    }
    outcome.onFailure(reply.errorCode());
  });
}

void KizunaEvents::getRankingRewards(Scope& scope, const std::string& eventId,
                                     const Outcome<const RankingRewards&>& outcome) {
  getWhenLoggedIn(player_, scope, "/rankingRewards", eventId, [outcome](const Reply& reply) {
    const auto table = readReply(
        reply, [](const JsonReader& json) { return RankingRewards::read(json["rankingRewards"]); });
    if (table) {
      outcome.onSuccess(*table);
    } else {
      outcome.onFailure(reply.errorCode());
    }
  });
}

}  // namespace zq
