/*
 * Runs a single job against a running copy of the server's time, which ticks move on by one second
 * each. Initialization comes first: begin restores the saved job and starts the ticks, and until
 * then startJob refuses. A job then passes from startJob through tick, which marks it finished, to
 * receiveReward, which pays and clears it; listeners follow this through actionStateChanged. The
 * device's clock serves only to notice long gaps between ticks.
 */
#include "model/part_time_job.hpp"

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/lists.hpp"
#include "core/log.hpp"
#include "core/random.hpp"
#include "extension/network.hpp"
#include "model/player_state.hpp"
#include "platform/native/system.hpp"

namespace zq {
namespace {

constexpr Duration INIT_RETRY = 1000ms;
/// A longer pause between two ticks means that the machine has slept, which nothing announces.
constexpr Seconds MAX_TICK_GAP = 5s;

}  // namespace

WalletChange Job::getReward(Random& random) const {
  // The money is fixed; the roll decides only whether one ticket comes with it.
  return {.fukubikiken = random.roll() <= ticketPercent ? 1 : 0, .money = money};
}

const Job* Jobs::findByJobId(std::string_view id) {
  return findBy(data, &Job::id, id);
}

JobTimer& PlayerState::jobTimer() {
  return model<JobTimer>(*this);
}

JobTimer::JobTimer(PlayerState& player)
    : player_(player),
      services_(player.services),
      document_(player.db, "part_time_job"),
      scope_(services_.scheduler) {}

void JobTimer::init(Callback<> onInitialized) {
  if (isInitialized_ || !initializing_.join(onInitialized)) {
    return;
  }
  services_.network.awaitServerTime(scope_, INIT_RETRY, [this](Time serverTime) {
    // The saved job is restored before the waiting callers are released.
    begin(serverTime);
    initializing_.end();
  });
}

void JobTimer::begin(Time serverTime) {
  isInitialized_ = true;
  currentTimestamp_ = serverTime;
  lastTick_ = services_.clock.now();
  const JsonReader saved = document_.read();
  // An empty id or one that Jobs::data does not list leaves no job. One that ended while the game
  // was closed is restored unfinished, and the first tick finishes it.
  if (const Job* job = Jobs::findByJobId(saved["jobId"].text(""))) {
    action_ = {job, fromUnixTime(saved["startTimestamp"].longInteger(0)),
               fromUnixTime(saved["endTimestamp"].longInteger(0)), saved["isFinished"].flag()};
  }
  ticking_ = scope_.every(1s, [this] { tick(); });
  player_.db.appExiting.connect(scope_, [this] {
    ticking_.cancel();
    if (action_) {
      save();
    }
  });
  services_.system.resumed.connect(scope_, [this] { syncTime(); });
}

void JobTimer::tick() {
  const Time now = services_.clock.now();
  // Moves on even without a job, so that the idle time is not taken for a gap after a start. The
  // server timestamp stands still meanwhile; startJob sets it anew.
  const Seconds gap = now - std::exchange(lastTick_, now);
  if (!action_) {
    return;
  }
  // After a sleep of an hour this tick still adds one second; the server's answer brings the rest.
  if (gap > MAX_TICK_GAP) {
    syncTime();
  }
  currentTimestamp_ += 1s;
  const Job& job = *action_->job;
  actionStateChanged.emit(Phase::progress, job);
  // Looks at action_ again, since a listener to the progress signal may have collected the pay.
  // The job reference stays valid, as it points into the static table.
  if (action_ && !action_->isFinished && action_->endTimestamp <= currentTimestamp_) {
    action_->isFinished = true;
    log::print("アルバイトが終了しました", job.id, toUnixTime(currentTimestamp_));
    save();
    actionStateChanged.emit(Phase::finished, job);
  }
}

void JobTimer::syncTime() {
  services_.network.fetchServerTime(scope_, [this](std::optional<Time> serverTime) {
    // Without an answer the time simply runs on from where it was.
    currentTimestamp_ = serverTime.value_or(currentTimestamp_);
  });
}

bool JobTimer::startJob(std::string_view jobId) {
  const Job* job = Jobs::findByJobId(jobId);
  if (!isInitialized_) {
    log::print("WARNING: 初期化が完了していないためバイトを開始できません");
    return false;
  }
  if (action_ || isStarting_) {
    log::print("WARNING: すでに開始済みのバイトがあるため新たに開始できません",
               action_ ? action_->job->id : "", toUnixTime(currentTimestamp_));
    return false;
  }
  if (!job) {
    log::warn("存在しないジョブが指定されました", jobId);
    return false;
  }
  // Until the answer comes action_ is still empty, so this flag alone refuses a second start.
  // Returning true means only that the request is out; the outcome arrives as a phase.
  isStarting_ = true;
  services_.network.fetchServerTime(scope_, [this, job](std::optional<Time> serverTime) {
    isStarting_ = false;
    if (serverTime) {
      currentTimestamp_ = *serverTime;
      action_ = {job, *serverTime, *serverTime + job->seconds};
      save();
      log::print("アルバイトを開始します", job->id);
    }
    actionStateChanged.emit(serverTime ? Phase::started : Phase::failedToStart, *job);
  });
  return true;
}

void JobTimer::shorten(Seconds seconds) {
  if (action_) {
    // With the end at 5000 s and the present at 4000 s, shortening by 1800 s gives 4000 and not
    // 3200.
    action_->endTimestamp = std::max(action_->endTimestamp - seconds, currentTimestamp_);
    save();
  }
}

void JobTimer::receiveReward() {
  const Job* job = getFinishedJob();
  if (!job) {
    return;
  }
  const WalletChange pay = job->getReward(services_.random);
  // Pay and cleared record are written together, so that an interruption between them can neither
  // pay twice nor lose the pay. The signals wait until both are done.
  player_.db.transaction([&] {
    player_.wallet().earn(pay);
    action_.reset();
    save();
  });
  receivedReward.emit(*job, pay);
  log::print("アルバイト情報をクリアします");
  actionStateChanged.emit(Phase::clear, *job);
}

Seconds JobTimer::getSecondsLeft() const {
  return action_ ? std::max(action_->endTimestamp - currentTimestamp_, 0s) : 0s;
}

JobState JobTimer::getState(const Job& job) const {
  if (!isActiveJob(job)) {
    return JobState::none;
  }
  return action_->isFinished ? JobState::finished : JobState::inProcess;
}

void JobTimer::save() {
  if (!action_) {
    document_.write(nullptr);
    return;
  }
  document_.write({{"jobId", action_->job->id},
                   {"startTimestamp", toUnixTime(action_->startTimestamp)},
                   {"endTimestamp", toUnixTime(action_->endTimestamp)},
                   {"isFinished", action_->isFinished}});
}

}  // namespace zq
