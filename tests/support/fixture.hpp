// What every test starts from: a temporary folder, virtual time, seeded chance and a watched log.
#pragma once

#include <atomic>
#include <mutex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/clock.hpp"
#include "core/files.hpp"
#include "core/log.hpp"
#include "core/random.hpp"
#include "core/scope.hpp"

namespace zq {

/// A test that another one starts in a process of its own works in the folder that its starter
/// names in `ZQ_TEST_DIR`, and leaves it there.
class TempDir {
public:
  TempDir();
  TempDir(const TempDir&) = delete;
  ~TempDir();

  const Path& path() const { return path_; }
  /// Writes a file inside the folder and answers its path.
  Path write(const Path& relative, std::string_view contents) const;

private:
  Path path_;
  bool isGiven_ = false;
};

/// Starts at noon on 10 June 2024 in Japan and moves only when told to.
class ManualClock : public Clock {
public:
  Time now() const override { return fromUnixTime(milliseconds_ / 1000); }
  Seconds utcOffset(Time) const override { return offset; }

  void set(Time time) { milliseconds_ = toUnixTime(time) * 1000; }
  void advance(Duration elapsed) { milliseconds_ += elapsed.count(); }

  Seconds offset = 9h;

private:
  std::atomic<long> milliseconds_ = 1'717'988'400'000;
};

/// Fails the test for every warning or error that it did not take.
class LogWatch {
public:
  LogWatch();
  ~LogWatch();

  /// Takes the warnings and errors so far that contain the text; true when there was one.
  bool takeWarning(std::string_view text);
  /// Takes those of each text; answers the texts of which there was none.
  std::vector<std::string> takeWarnings(std::initializer_list<std::string_view> texts);
  /// The warnings and errors so far that were not taken, oldest first.
  std::vector<std::string> warnings() const;
  /// Whether any line so far contains the text.
  bool contains(std::string_view text) const;
  /// How many lines so far were exactly the text.
  int count(std::string_view line) const;

private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> warnings_;
  log::Listener listener_;
};

/// How far to advance within `left`: to the next timer, or one short frame while anything moves.
Duration nextStep(const Scheduler& scheduler, Duration left);

class Fixture : public testing::Test {
protected:
  /// Lets virtual time pass.
  void wait(Duration duration);

  LogWatch logged;
  TempDir dir;
  ManualClock clock;
  Random random{1};
  Scheduler scheduler;
  Scope scope{scheduler};
};

}  // namespace zq
