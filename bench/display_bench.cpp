// What a busy frame costs the CPU: moving everything and batching it.
#include <benchmark/benchmark.h>

#include "core/random.hpp"
#include "core/text.hpp"
#include "platform/display/draw_list.hpp"
#include "platform/display/image.hpp"
#include "platform/display/stage.hpp"
#include "platform/text/fonts.hpp"

namespace zq {
namespace {

// Builds the whole scene before the timed loop. Each iteration then steps the shared scheduler,
// which moves the sprites' animations on, and renders the stage into one draw list, so loading and
// layout of the scene stay outside the measurement.
void twoThousandSpritesAndThreeHundredCharacters(benchmark::State& state) {
  const Path fonts = builtResourceFolder() / "font";
  Scheduler scheduler;
  Stage stage(scheduler, {fonts / "Makinas-4-Square.otf", fonts / "system.ttc"});
  // The fixed seed gives every run the same positions, so that results can be compared.
  Random random(1);
  const auto anywhere = [&] {
    return Vec2{random.real(0, CONTENT_WIDTH), random.real(0, CONTENT_HEIGHT)};
  };

  const Frame frame = Frame::of(stage.textures().make(Bitmap(32, 32)));
  for (int i = 0; i < 2000; ++i) {
    Image& sprite = stage.root().add<Image>(frame);
    const Vec2 target = anywhere();
    sprite.moveTo(anywhere());
    sprite.animate({.x = target.x, .y = target.y, .rotation = 360, .time = 3s, .repeat = pingPong});
  }
  // Each text holds one character, and the 300 code points are consecutive, so none repeats.
  for (char32_t character = U'一'; character < U'一' + 300; ++character) {
    stage.root()
        .add<Text>(encodeUtf8({&character, 1}), Text::Options{.fontSize = 26})
        .moveTo(anywhere());
  }

  DrawList list;
  for (auto _ : state) {
    scheduler.advance(16ms);
    stage.render(list);
  }
  // Read after the loop, so it describes what the list holds after the last frame.
  state.counters["batches"] = static_cast<double>(list.batches().size());
}
BENCHMARK(twoThousandSpritesAndThreeHundredCharacters)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zq
