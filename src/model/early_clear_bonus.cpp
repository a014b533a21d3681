/*
 * Keeps a timed challenge as two times and four flags in one saved document. `start` stores a
 * deadline counted from the server's time, and `checkExpire` and `finish` each compare a newly
 * fetched time with it. Either of them can set `isFinished_`, but only `finish` can set
 * `isCleared_`. `receive` then hands out the rewards and marks them as received.
 */
#include "model/early_clear_bonus.hpp"

#include "config/settings.hpp"
#include "core/json_writing.hpp"
#include "core/log.hpp"
#include "extension/network.hpp"
#include "model/achievement.hpp"
#include "model/fanbook.hpp"
#include "model/player_state.hpp"
#include "model/product_item_bag.hpp"
#include "util/analytics.hpp"

namespace zq {
namespace {

constexpr Duration RETRY_DELAY = 1000ms;

Time readTime(const JsonReader& json) {
  return fromUnixTime(json.longInteger());
}

}  // namespace

EarlyClear& PlayerState::earlyClear() {
  return model<EarlyClear>(*this);
}

EarlyClear::EarlyClear(PlayerState& player)
    : player_(player), document_(player.db, "early_clear"), scope_(player.services.scheduler) {
  const JsonReader saved = document_.read();
  // Both times stay empty until a challenge has been started and saved.
  beganDateTime_ = saved["beganDateTime"].maybe(readTime);
  endDateTime_ = saved["endDateTime"].maybe(readTime);
  isStarted_ = saved["isStarted"].flag();
  isFinished_ = saved["isFinished"].flag();
  isCleared_ = saved["isCleared"].flag();
  isReceived_ = saved["isReceived"].flag();
}

bool EarlyClear::checkStartCondition(std::string_view partId) const {
  return partId == START_CONDITION_PART && !isStarted_;
}

void EarlyClear::start(Scope& scope, std::string_view partId, const Outcome<>& outcome) {
  if (!checkStartCondition(partId)) {
    return;
  }
  // The request runs in the object's own scope and only the callbacks are tied to the caller's, so
  // a start is still recorded when the caller has gone.
  player_.services.network.fetchServerTime(
      scope_, [this, outcome = outcome.within(scope)](std::optional<Time> now) {
        if (!now) {
          log::warn("現在時刻の取得に失敗しました。");
          // Nothing has been changed at this point, so `checkStartCondition` still holds and the
          // start can be tried again.
          outcome.onFailure(Network::ERR);
          return;
        }
        beganDateTime_ = now;
        endDateTime_ = *now + player_.services.settings.earlyClearBonusLimitSeconds;
        isStarted_ = true;
        save();
        outcome.onSuccess();
      });
}

void EarlyClear::checkExpire(Scope& scope, Callback<> onOverTime, Callback<> onNotOverTime) {
  // Comes before the early returns, so even a call that is answered at once, or not at all, drops
  // the check that was waiting.
  checking_.cancel();
  if (!isStarted_) {
    return;
  }
  if (isFinished_) {
    // The stored result is enough here: no server time is needed, and the callback runs before
    // this method returns.
    onOverTime();
    return;
  }
  // The wait belongs to `checking_`, which can outlast the caller's scope, so both callbacks are
  // guarded by that scope.
  onOverTime = scope.guard(onOverTime);
  onNotOverTime = scope.guard(onNotOverTime);
  player_.services.network.awaitServerTime(checking_, RETRY_DELAY, [=, this](Time now) {
    // The deadline itself is still in time: with an end of 1000, a time of 1000 passes and 1001 is
    // over.
    if (now <= endDateTime_) {
      onNotOverTime();
      return;
    }
    // `isCleared_` is left as it is: false means the challenge is lost, while a win judged earlier
    // stays.
    isFinished_ = true;
    save();
    onOverTime();
  });
}

void EarlyClear::finish(std::string_view partId) {
  // `join` stands last because it has an effect: a call turned away by the other conditions must
  // not mark a judging as under way. The callback ends it again.
  if (!endDateTime_ || partId != CLEAR_CONDITION_PART || isFinished_ || !finishing_.join()) {
    return;
  }
  player_.services.network.awaitServerTime(scope_, RETRY_DELAY, [this](Time now) {
    finishing_.end();
    // A win is never taken back by a second judging that was slower to get through.
    isCleared_ = isCleared_ || now <= endDateTime_;
    // Set for a win and a loss alike; `isCleared_` tells them apart.
    isFinished_ = true;
    save();
  });
}

void EarlyClear::receive(Scope& scope, const Outcome<>& outcome) {
  const auto fanbooks = Fanbooks::load(player_.services.files);
  if (const Fanbook* fanbook = fanbooks.findByItemId(FANBOOK_REWARD.id)) {
    player_.productItemBag().add(fanbook->convertToProductItem());
  } else {
    log::warn("ファンブックが存在しません", FANBOOK_REWARD.id);
    // Leaves before the achievement is requested, and `isReceived_` stays false.
    outcome.onFailure("");
    return;
  }
  const Outcome<> heard = outcome.within(scope);
  // Runs only once the achievement has succeeded, so a failure there leaves the reward open to be
  // claimed again.
  const auto markReceived = [this, heard] {
    isReceived_ = true;
    save();
    player_.services.analytics.logEvent("get_early_bonus");
    heard.onSuccess();
  };
  player_.achievements().achieve(scope_, {ACHIEVEMENT_REWARD.id}, {markReceived, heard.onFailure});
}

void EarlyClear::save() {
  Json json = Json::object();
  // The two times are written as a pair or not at all.
  if (beganDateTime_ && endDateTime_) {
    json["beganDateTime"] = toUnixTime(*beganDateTime_);
    json["endDateTime"] = toUnixTime(*endDateTime_);
  }
  putIfSet(json, "isStarted", isStarted_);
  putIfSet(json, "isFinished", isFinished_);
  putIfSet(json, "isCleared", isCleared_);
  putIfSet(json, "isReceived", isReceived_);
  document_.write(json);
}

}  // namespace zq
