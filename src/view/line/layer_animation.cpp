/*
 * Plays the skeletons that a page lists as layers, skipping those whose file is missing.
 * LayerAnimation lives until its owner removes it and blocks input only during openings;
 * FullScreenAnimation counts down the names in pending_ and ends itself.
 */
#include "view/line/layer_animation.hpp"

#include "platform/display/stage.hpp"
#include "util/patcher/file_loader.hpp"

namespace zq {

SpineHelper* LayeredEffect::borrowLayer(const AnimationLayer& layer) {
  if (!ui.files.fileExists(layer.dir + "/" + layer.skeleton + ".json")) {
    log::warn("アニメのファイルが存在しません", layer.dir, layer.skeleton);
    return nullptr;
  }
  return &borrow(layer.skeleton, layer.dir);
}

// The names are queued in order, so for "rain_first" and "rain_loop" the first plays once and the
// second then repeats.
void LayeredEffect::play(SpineHelper& spine, const AnimationLayer& layer) {
  for (const std::string& animation : layer.animations) {
    spine.addAnimation(animation, animation.ends_with("loop"));
  }
  spine.startAnimation();
}

LayerAnimation::LayerAnimation(Ui& ui, const AnimationLayers& layers, InputBlockers& blockers)
    : LayeredEffect(ui) {
  for (const AnimationLayer& layer : layers) {
    SpineHelper* spine = borrowLayer(layer);
    if (!spine) {
      continue;
    }
    // A list keeps its elements in place as it grows, which the callbacks need because they hold
    // references to them.
    Scope& opening = openings_.emplace_back(ui.stage.scheduler());
    held_.onCancel([&opening] { opening.cancel(); });
    // Set before play, so that the start of the opening is not missed. The block is released when
    // that animation completes.
    spine->setOnStart([&opening, &blockers](const TrackEntry& entry) {
      if (entry.name().ends_with("first")) {
        blockers.hold(opening, "animation");
      }
    });
    spine->setOnComplete([&opening] { opening.cancel(); });
    play(*spine, layer);
  }
}

void FullScreenAnimation::show(const AnimationLayers& layers, Callback<> onComplete) {
  const auto endWhenPlayed = [this, onComplete] {
    if (pending_.empty()) {
      removeSelf();
      onComplete();
    }
  };
  for (const AnimationLayer& layer : layers) {
    log::print(layer.dir, layer.skeleton, layer.animations);
    SpineHelper* spine = borrowLayer(layer);
    if (!spine) {
      continue;
    }
    for (const std::string& animation : layer.animations) {
      // A name the skeleton lacks would never complete, and waiting for it would keep the effect
      // from ending.
      if (!animation.ends_with("loop") && spine->hasAnimation(animation)) {
        pending_.insert(animation);
      }
    }
    spine->setOnComplete([this, endWhenPlayed](const TrackEntry& entry) {
      pending_.erase(entry.name());
      endWhenPlayed();
    });
    play(*spine, layer);
  }
  fadeIn(400ms);
  // If every layer was skipped, no completion callback will come, so the effect has to be ended
  // here.
  endWhenPlayed();
}

}  // namespace zq
