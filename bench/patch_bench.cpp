// Installing a patch of a thousand small files over loopback, and finding it up to date; and the
// peak of memory of a patch of small files beside one of eight large files.
#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/clock.hpp"
#include "core/digest.hpp"
#include "core/log.hpp"
#include "server/local_server.hpp"
#include "util/database.hpp"
#include "util/patcher/downloader.hpp"

namespace zq {
namespace {

constexpr size_t MIB = 1 << 20;

/// A file of random bytes, written a mebibyte at a time.
void writeLargeFile(const Path& file, size_t mebibytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  const std::string piece = randomToken(MIB / 2);
  for (size_t i = 0; i < mebibytes; ++i) {
    const std::string count = fmt::format("{:016}", i);
    out.write(count.data(), static_cast<std::streamsize>(count.size()));
    out.write(piece.data(), static_cast<std::streamsize>(piece.size() - count.size()));
  }
  require(static_cast<bool>(out), "cannot write");
}

/// Resident memory of this process in MiB, as the kernel counts it: now, or its peak.
double residentMiB(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) {
      return std::stod(line.substr(field.size() + 1)) / 1024;
    }
  }
  return 0;
}

/// Starts counting the peak anew from what the process holds now.
void resetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

class PatchBench {
public:
  /// A thousand small files, or as many files of 200 MB as asked.
  explicit PatchBench(int largeFiles = 0) {
    log::setConsoleEnabled(false);
    for (int i = 0; i < largeFiles; ++i) {
      writeLargeFile(root_ / "patches/init" / fmt::format("image/large{}.png", i), 200);
    }
    for (int i = 0; largeFiles == 0 && i < 1000; ++i) {
      const std::string name =
          i % 2 ? fmt::format("json/{}.json", i) : fmt::format("image/{}.png", i);
      require(writeFile(root_ / "patches/init" / name, '"' + randomToken(1024) + '"'),
              "cannot write");
    }
  }
  ~PatchBench() { std::filesystem::remove_all(root_); }

  void forget() { std::filesystem::remove_all(root_ / "documents"); }

  /// All that a start of the game does for its patches.
  void update() {
    Database db(root_ / "documents", "production");
    PatchStore store(root_ / "documents", db);
    store.clean({"image", "json"});
    ScriptDownloader downloader(scheduler_, http_, store,
                                {server_.resourceUrl(), root_ / "temporary"});
    bool isDone = false;
    downloader.download({{"init", "init"}}, {.onSuccess = [&] { isDone = true; }});
    while (http_.isBusy()) {
      http_.poll(10ms);
    }
    require(isDone, "the download failed");
  }

private:
  const Path root_ = std::filesystem::temp_directory_path() / ("zq-bench-" + randomToken(4));
  SystemClock clock_;
  LocalServer server_{clock_, {.dataDir = root_}};
  Scheduler scheduler_;
  Http http_{scheduler_};
};

void installAThousandFiles(benchmark::State& state) {
  PatchBench bench;
  for (auto _ : state) {
    state.PauseTiming();
    bench.forget();
    state.ResumeTiming();
    bench.update();
  }
}
BENCHMARK(installAThousandFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void checkAThousandFiles(benchmark::State& state) {
  PatchBench bench;
  bench.update();
  for (auto _ : state) {
    bench.update();
  }
}
BENCHMARK(checkAThousandFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The process's peak of resident memory while a first download of a patch runs. The server is
/// in the same process, as in the game.
void peakOfAPatch(benchmark::State& state, int largeFiles) {
  PatchBench bench(largeFiles);
  for (auto _ : state) {
    state.PauseTiming();
    bench.forget();
    state.counters["before_MiB"] = residentMiB("VmRSS:");
    resetPeak();
    state.ResumeTiming();
    bench.update();
    state.counters["peak_MiB"] = residentMiB("VmHWM:");
  }
}
BENCHMARK_CAPTURE(peakOfAPatch, aThousandSmallFiles, 0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(peakOfAPatch, eightFilesOf200MB, 8)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace zq
