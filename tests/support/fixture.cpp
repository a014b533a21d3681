/*
 * Supplies a test's folder, its watched log and its virtual time. LogWatch's listener gathers
 * lines under a mutex, the take methods remove the warnings a test expects, and whatever is left
 * when the watch is destroyed fails the test. Fixture::wait asks nextStep how far to go, moves
 * clock and scheduler by that much, and repeats until the time is spent.
 */
#include "support/fixture.hpp"

#include <cstdlib>

#include <unistd.h>

#include "core/error.hpp"

namespace zq {

TempDir::TempDir() {
  if (const char* given = std::getenv("ZQ_TEST_DIR")) {
    path_ = given;
    isGiven_ = true;
    return;
  }
  // Saves wait for the disk at every commit; in memory they need not. A container may have a
  // /dev/shm that only root can write.
  const Path base =
      access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::string pattern = base / "zq-test-XXXXXX";
  // mkdtemp writes the real name over the X's in pattern, so path_ can be taken from it only
  // afterwards.
  require(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  if (isGiven_) {
    return;
  }
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

Path TempDir::write(const Path& relative, std::string_view contents) const {
  require(writeFile(path_ / relative, contents), "cannot write a test file");
  return path_ / relative;
}

LogWatch::LogWatch()
    : listener_([this](log::Level level, const std::string& message) {
        const std::scoped_lock lock(mutex_);
        lines_.push_back(message);
        if (level != log::Level::info) {
          warnings_.push_back(message);
        }
      }) {}

LogWatch::~LogWatch() {
  // The set merges equal warnings, so one that came many times is reported once.
  for (const std::string& warning : std::set(warnings_.begin(), warnings_.end())) {
    ADD_FAILURE() << "unexpected warning: " << warning;
  }
}

bool LogWatch::takeWarning(std::string_view text) {
  const std::scoped_lock lock(mutex_);
  // Only warnings_ shrinks: contains and count still find a line whose warning was taken.
  return std::erase_if(warnings_, [&](const auto& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> LogWatch::takeWarnings(std::initializer_list<std::string_view> texts) {
  std::vector<std::string> missing;
  for (std::string_view text : texts) {
    // A warning that holds two of the texts goes to the first; the second is then missing unless
    // another warning holds it.
    if (!takeWarning(text)) {
      missing.emplace_back(text);
    }
  }
  return missing;
}

std::vector<std::string> LogWatch::warnings() const {
  const std::scoped_lock lock(mutex_);
  return warnings_;
}

bool LogWatch::contains(std::string_view text) const {
  const std::scoped_lock lock(mutex_);
  return std::ranges::any_of(lines_,
                             [&](const auto& line) { return line.find(text) != line.npos; });
}

int LogWatch::count(std::string_view line) const {
  const std::scoped_lock lock(mutex_);
  return static_cast<int>(std::ranges::count(lines_, line));
}

Duration nextStep(const Scheduler& scheduler, Duration left) {
  const Duration step = std::min(left, scheduler.wantsFrames() ? 10ms : left);
  // With 25 ms left, frames wanted and no timer, the steps are 10, 10 and 5 ms; a timer due in 4
  // ms cuts the step to 4. One due now still gives 1 ms, so that wait gets on. The inner min keeps
  // the bounds in order when nothing is left.
  return std::clamp(scheduler.untilNextTimer().value_or(step), std::min(1ms, step), step);
}

void Fixture::wait(Duration duration) {
  do {
    const Duration step = nextStep(scheduler, duration);
    // The clock moves first, so that what the scheduler runs sees the new time.
    clock.advance(step);
    scheduler.advance(step);
    duration -= step;
  } while (duration > 0ms);
}

}  // namespace zq
