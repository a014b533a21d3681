// Installing a patch of a thousand small files over loopback, and finding it up to date.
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

class PatchBench {
public:
  PatchBench() {
    log::setConsoleEnabled(false);
    for (int i = 0; i < 1000; ++i) {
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

}  // namespace
}  // namespace zq
