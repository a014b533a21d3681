// Scopes, signals and timers: what is cancelled stays silent, and what runs survives its listeners.
#include "core/error.hpp"
#include "core/signal.hpp"
#include "support/fixture.hpp"

namespace zq {
namespace {

using Lifetimes = Fixture;

// The cleanup handler runs once, during cancel, and the callbacks registered before it stay
// silent. The child then accepts a new timer, which adds "again". After close that is over: even a
// timer set later on the child is not heard.
TEST_F(Lifetimes, CancellingAScopeSilencesItAndItsChildrenButLeavesItUsable) {
  std::string heard;
  Signal<> signal;
  Scope child = scope.child();
  scope.after(10ms, [&] { heard += "timer "; });
  child.eachFrame([&] { heard += "frame "; });
  signal.connect(child, [&] { heard += "signal "; });
  const Callback<int> guarded = scope.guard([&] { heard += "guarded "; });
  child.onCancel([&] { heard += "cleanup "; });

  scope.cancel();
  child.after(10ms, [&] { heard += "again"; });
  signal.emit();
  guarded(1);
  wait(50ms);
  EXPECT_EQ(heard, "cleanup again");

  scope.close();
  child.after(10ms, [&] { heard += "closed"; });
  wait(50ms);
  EXPECT_EQ(heard, "cleanup again");
}

// The first listener emits 2 from within the emission of 1. It is spent by then and the doomed one
// is cancelled, so 2 and -2 are heard. The outer emission then goes on to deliver 1 although the
// signal has been destroyed; the listener added meanwhile does not hear it, so there is no -1.
TEST_F(Lifetimes, ASignalSurvivesWhatItsListenersDo) {
  auto signal = std::make_unique<Signal<int>>();
  Scope doomed = scope.child();
  std::vector<int> heard;
  signal->once(scope, [&] {
    doomed.cancel();
    signal->connect(scope, [&](int value) { heard.push_back(-value); });
    signal->emit(2);
    signal.reset();
  });
  signal->connect(doomed, [&] { heard.push_back(0); });
  signal->connect(scope, [&](int value) { heard.push_back(value); });

  signal->emit(1);
  EXPECT_THAT(heard, testing::ElementsAre(2, -2, 1));
}

// The first call comes at 100 and the next is due at 200. The pause at 150 keeps the remaining 50
// ms, so after resuming at 1150 it comes at 1200. The third, due at 1300, is put off by 30 to
// 1330, and the limit of 3 ends the timer.
TEST_F(Lifetimes, TimersRepeatPauseAndArePostponed) {
  std::vector<long> fired;
  Timer timer = scope.every(
      100ms, [&] { fired.push_back(scheduler.now().count()); }, 3);
  wait(150ms);
  timer.pause();
  wait(1000ms);
  timer.resume();
  wait(50ms);
  timer.add(30ms);
  wait(1000ms);
  EXPECT_THAT(fired, testing::ElementsAre(100, 1200, 1330));
  EXPECT_FALSE(timer.isPending());
}

TEST_F(Lifetimes, ARepeatingTimerDoesNotMakeUpForALongSleep) {
  int count = 0;
  scope.every(1s, [&] { ++count; });
  // One jump of an hour passes 3600 due times but makes one call. The next is due a full second
  // after the jump, so 999 ms more bring nothing.
  scheduler.advance(1h);
  wait(999ms);
  EXPECT_EQ(count, 1);
}

TEST_F(Lifetimes, ABrokenAssertionIsReportedAndTheNextCallbackRuns) {
  std::string reported;
  bool wentOn = false;
  scheduler.onUnhandledError = [&](const std::exception& error) { reported = error.what(); };
  // Both callbacks are due at the same moment, so the second shows that an exception in the first
  // does not stop the rest of that step.
  scope.after(1ms, [] { require(false, "壊れた"); });
  scope.after(1ms, [&] { wentOn = true; });
  wait(1ms);
  EXPECT_THAT(reported, testing::MatchesRegex("lifetime_test.cpp:[0-9]+: 壊れた"));
  EXPECT_TRUE(wentOn);
  // The error is logged as well as handed to onUnhandledError.
  EXPECT_TRUE(logged.takeWarning("壊れた"));
}

}  // namespace
}  // namespace zq
