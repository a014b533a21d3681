// The part-time job, which runs on the game server's clock, also while the game is closed.
#pragma once

#include <array>

#include "core/joined.hpp"
#include "model/wallet.hpp"

namespace zq {

class PlayerState;
class Random;
struct Services;

enum class JobState { none, inProcess, finished };

struct Job {
  /// Rolls the pay.
  WalletChange getReward(Random& random) const;

  std::string_view id;
  std::string_view name;
  Seconds seconds;
  int money;
  /// The chance of one lottery ticket on top.
  int ticketPercent;
  /// Frames of the club room's atlas.
  std::string_view thumbnail;
  std::string_view labelImage;
  int lifeToUse;
};

struct Jobs {
  static constexpr std::array<Job, 3> data{{
      {"short", "1時間コース", 1h, 100, 3, "btn_job_1h.png", "btn_job_1h_ja.png", 1},
      {"middle", "2時間コース", 2h, 180, 7, "btn_job_2h.png", "btn_job_2h_ja.png", 2},
      {"long", "4時間コース", 4h, 250, 12, "btn_job_4h.png", "btn_job_4h_ja.png", 3},
  }};

  static const Job* findByJobId(std::string_view id);
};

/// There is at most one job, from its start until its pay has been collected.
class JobTimer {
public:
  enum class Phase { progress, finished, started, failedToStart, clear };

  struct Action {
    const Job* job;
    Time startTimestamp;
    Time endTimestamp;
    bool isFinished = false;
  };

  explicit JobTimer(PlayerState& player);

  /// Asks for the server's time every second until it has it, then reads the saved job and ticks.
  /// A call while it asks joins it.
  void init(Callback<> onInitialized = {});
  bool isInitialized() const { return isInitialized_; }

  /// Ends in the phase `started` or `failedToStart`, unless it is refused. Lives are the caller's.
  bool startJob(std::string_view jobId);
  /// While a start waits for the server's time.
  bool isStarting() const { return isStarting_; }
  /// Never to before the present. The next tick finishes the job.
  void shorten(Seconds seconds);
  /// Pays and drops a finished job.
  void receiveReward();

  const std::optional<Action>& action() const { return action_; }
  const Job* getFinishedJob() const {
    return action_ && action_->isFinished ? action_->job : nullptr;
  }
  Seconds getSecondsLeft() const;
  bool isActiveJob(const Job& job) const { return action_ && action_->job->id == job.id; }
  JobState getState(const Job& job) const;

  /// `progress` comes every second for as long as there is a job, finished or not.
  Signal<Phase, const Job&> actionStateChanged;
  Signal<const Job&, const WalletChange&> receivedReward;

private:
  void begin(Time serverTime);
  void tick();
  void syncTime();
  void save();

  PlayerState& player_;
  const Services& services_;
  SavedDocument document_;
  std::optional<Action> action_;
  Time currentTimestamp_;
  /// By the device's clock.
  Time lastTick_;
  Timer ticking_;
  bool isInitialized_ = false;
  bool isStarting_ = false;
  Joined<> initializing_;
  Scope scope_;
};

}  // namespace zq
