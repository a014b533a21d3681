// A busy frame, from the clock to the draw list: three characters and four effects in 0.2 ms.
#include <benchmark/benchmark.h>

#include "platform/display/draw_list.hpp"
#include "platform/display/stage.hpp"
#include "platform/text/fonts.hpp"
#include "util/audio_manager.hpp"
#include "util/patcher/file_loader.hpp"
#include "util/spine_helper.hpp"

namespace zq {
namespace {

// Loads seven skeletons onto one stage before timing starts, then measures only the scheduler's
// step and the render into a reused draw list. The stage and the loader share the scheduler, so a
// single advance drives the whole scene.
void threeCharactersAndFourEffects(benchmark::State& state) {
  Scheduler scheduler;
  Stage stage(scheduler, {builtResourceFolder() / "font/Makinas-4-Square.otf",
                          builtResourceFolder() / "font/system.ttc"});
  const FileLoader files(builtResourceFolder());
  // The loader takes both sound managers, so they are built here too, over an output that is
  // silent.
  Audio audio(scheduler, Audio::Output::silent);
  BgmManager bgm(audio, {});
  SeManager se(audio, {});
  SpineLoader loader(scheduler, files, bgm, se);

  // All seven are moved to the same centre point, so they are drawn over one another.
  const auto play = [&](const char* dir, const char* skeleton, const char* animation) {
    SpineHelper& spine = loader.load(stage.root(), {.dir = dir, .skeleton = skeleton});
    spine.moveTo(CONTENT_CENTER);
    spine.setAnimation(animation, true);
    spine.startAnimation();
  };
  play("spine_data/characters", "akari", "ノーマル");
  play("spine_data/characters", "souma", "焦り");
  play("spine_data/characters", "mimi", "笑顔");
  play(EFFECT_SKELETONS, "effect_confetti", "endroll_loop");
  play(EFFECT_SKELETONS, "effect_kirapachi", "special_get_loop");
  play(EFFECT_SKELETONS, "effect_triangle", "endroll_loop");
  play(EFFECT_SKELETONS, "text", "text_part_clear_loop");

  DrawList list;
  for (auto _ : state) {
    scheduler.advance(17ms);
    stage.render(list);
  }
  // A quad has four vertices: 4000 vertices count as 1000 quads.
  state.counters["quads"] = static_cast<double>(list.vertices().size()) / 4;
}
BENCHMARK(threeCharactersAndFourEffects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zq
