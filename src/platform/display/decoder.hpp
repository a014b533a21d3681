// Worker threads that turn picture files into pixels, so that the event thread never waits for
// a decoder.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zq {

/// Runs jobs in the order given on a few threads of its own. A job touches nothing that the event
/// thread uses: it makes a value, and says so through `onDone`, which any thread may call.
class Decoder {
public:
  explicit Decoder(int threads);
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  /// The job runs unless it has been destroyed before its turn came.
  void run(std::weak_ptr<std::function<void()>> job);

  /// Called on the worker after each job, for waking the event thread.
  void setOnDone(std::function<void()> onDone);

  /// How many jobs have ended so far.
  unsigned long jobsDone();
  /// Waits until more jobs than that have ended.
  void waitPast(unsigned long jobsDone);

private:
  void work();

  std::mutex mutex_;
  std::condition_variable wanted_;
  std::condition_variable ended_;
  unsigned long jobsDone_ = 0;
  std::deque<std::weak_ptr<std::function<void()>>> queue_;
  std::function<void()> onDone_;
  bool isStopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace zq
