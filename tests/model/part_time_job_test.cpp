// Part-time jobs, which go on while the game is closed.
#include "model/part_time_job.hpp"

#include "support/online_fixture.hpp"

namespace zq {
namespace {

// Drives the job timer through a simulated clock and server. A test starts a job through start,
// lets time pass with the game running, asleep or closed, and then reads the time left, the reward
// or the phases sent out. After a restart the timer has to be initialised again before it knows
// its job.
class JobClock : public OnlineFixture {
protected:
  JobTimer& timer() { return player().jobTimer(); }

  void start(const char* jobId) {
    timer().init();
    settle();
    ASSERT_TRUE(timer().startJob(jobId));
    // A second job is turned down while one is running.
    EXPECT_FALSE(timer().startJob("long"));
    settle();
  }
};

TEST_F(JobClock, AJobEndsWhileTheGameIsClosedAndPaysOnce) {
  start("short");
  // Claiming before the end pays nothing.
  timer().receiveReward();
  EXPECT_EQ(player().wallet().money(), 0);

  restart();
  clock.advance(1h);
  // The answer has status 200 but no number in it, so the timer must not count itself as
  // initialised.
  server.answer("/timestamp", 200, "soon");
  timer().init();
  wait(2s);
  EXPECT_FALSE(timer().isInitialized());
  server.heal();
  // No second init is called here: the timer asks again by itself once the server has recovered.
  wait(2500ms);
  ASSERT_TRUE(timer().getFinishedJob());

  random.force({3});
  timer().receiveReward();
  // The second claim finds no job any more; the totals below are those of one reward.
  timer().receiveReward();
  restart();
  timer().init();
  settle();
  EXPECT_FALSE(timer().action());
  EXPECT_EQ(player().wallet().money(), 100);
  EXPECT_EQ(player().wallet().fukubikiken(), 1);
}

TEST_F(JobClock, TheCountdownCatchesUpAfterSleepAndAfterAMinimisedWindow) {
  start("long");
  clock.advance(1h);
  wait(1s);
  // The long job lasts 4 h; 1 h of jump and 1 s of waiting leave 3 h - 1 s.
  EXPECT_EQ(timer().getSecondsLeft(), 3h - 1s);

  system.suspend();
  clock.advance(1h);
  system.resume();
  settle();
  EXPECT_EQ(timer().getSecondsLeft(), 2h - 1s);
}

TEST_F(JobClock, ShorteningStopsAtThePresent) {
  start("short");
  Scope listening(scheduler);
  std::vector<JobTimer::Phase> phases;
  timer().actionStateChanged.connect(
      listening, [&](JobTimer::Phase phase, const Job&) { phases.push_back(phase); });
  timer().shorten(50min);
  EXPECT_EQ(timer().getSecondsLeft(), 10min);
  timer().shorten(15min);
  // Taking 15 min from the remaining 10 would put the end 5 min into the past, so it is held at
  // the present moment.
  EXPECT_EQ(timer().action()->endTimestamp, clock.now());

  wait(2s);
  using enum JobTimer::Phase;
  // The clock runs on for two seconds, yet finished is reported a single time.
  EXPECT_EQ(phases, (std::vector{progress, finished, progress}));
}

TEST_F(JobClock, AtExitTheClockStopsAndTheRunningJobIsStoredAgain) {
  start("middle");
  Scope listening(scheduler);
  int ticks = 0;
  timer().actionStateChanged.connect(listening, [&](JobTimer::Phase, const Job&) { ++ticks; });
  // The stored job is wiped first, so the one found after the restart must have been written again
  // later.
  player().db.update("part_time_job", nullptr);
  player().db.appExiting.emit();
  wait(3s);
  EXPECT_EQ(ticks, 0);

  restart();
  timer().init();
  settle();
  ASSERT_TRUE(timer().action());
  EXPECT_EQ(timer().action()->job->id, "middle");
  // The 3 s count although the ticking had stopped, because the time left follows from the end
  // time and not from counted ticks.
  EXPECT_EQ(timer().getSecondsLeft(), 2h - 3s);
}

}  // namespace
}  // namespace zq
