// A busy frame: three characters and four effects. The budget is 0.2 ms.
#include <benchmark/benchmark.h>

#include "core/files.hpp"
#include "platform/skeleton/animation_state.hpp"

namespace zq {
namespace {

struct Performer {
  Performer(const std::string& path, const std::string& animation)
      : skeleton(SkeletonData::load("spine_data/" + path, [](const std::string& file) {
          return readFile(builtResourceFolder() / file);
        })) {
    state.set(*skeleton.data().findAnimation(animation), true);
  }

  Skeleton skeleton;
  AnimationState state{0.2};
};

void threeCharactersAndFourEffects(benchmark::State& bench) {
  Performer stage[] = {
      {"characters/akari", "ノーマル"},
      {"characters/souma", "焦り"},
      {"characters/mimi", "笑顔"},
      {"effects/effect_confetti", "endroll_loop"},
      {"effects/effect_kirapachi", "special_get_loop"},
      {"effects/effect_triangle", "endroll_loop"},
      {"effects/text", "text_part_clear_loop"},
  };
  for (auto _ : bench) {
    for (auto& [skeleton, state] : stage) {
      state.update(1.0 / 60);
      state.apply(skeleton);
      skeleton.updateWorldTransform();
      benchmark::DoNotOptimize(skeleton.pieces().data());
    }
  }
}
BENCHMARK(threeCharactersAndFourEffects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zq
