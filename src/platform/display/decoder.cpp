#include "platform/display/decoder.hpp"

#include <SDL_image.h>

#include "core/heap.hpp"

namespace zq {

Decoder::Decoder(int threads) {
  // The loaders start on the first use; start them here, so that the workers only read them.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // Pictures, and the renderer's copies of them, are large and come and go.
  keepLargeBlocksApart();
  for (int i = 0; i < threads; ++i) {
    threads_.emplace_back([this] { work(); });
  }
}

Decoder::~Decoder() {
  {
    const std::scoped_lock lock(mutex_);
    isStopping_ = true;
  }
  wanted_.notify_all();
  for (std::thread& thread : threads_) {
    thread.join();
  }
}

void Decoder::run(std::weak_ptr<std::function<void()>> job) {
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wanted_.notify_one();
}

void Decoder::setOnDone(std::function<void()> onDone) {
  const std::scoped_lock lock(mutex_);
  onDone_ = std::move(onDone);
}

unsigned long Decoder::jobsDone() {
  const std::scoped_lock lock(mutex_);
  return jobsDone_;
}

void Decoder::waitPast(unsigned long jobsDone) {
  std::unique_lock lock(mutex_);
  ended_.wait(lock, [&] { return jobsDone_ > jobsDone; });
}

void Decoder::work() {
  for (;;) {
    std::shared_ptr<std::function<void()>> job;
    std::function<void()> onDone;
    {
      std::unique_lock lock(mutex_);
      wanted_.wait(lock, [this] { return isStopping_ || !queue_.empty(); });
      if (isStopping_) {
        return;
      }
      job = queue_.front().lock();
      queue_.pop_front();
      onDone = onDone_;
    }
    if (job) {
      (*job)();
      job.reset();
      {
        const std::scoped_lock lock(mutex_);
        ++jobsDone_;
      }
      ended_.notify_all();
      if (onDone) {
        onDone();
      }
    }
  }
}

}  // namespace zq
