/*
 * Plays skeletal animations in the display tree, together with the sounds that their events ask
 * for. The loader finds the files, shares the parsed data and adds a helper to a group; the
 * helper's frame callback then moves the track, poses the skeleton and updates its transforms. An
 * event goes to the listener of its name and then, by its prefix, to the loader's sound managers.
 * The frame callback runs in the loader's scope, so it outlasts a removed helper and can report
 * the loss.
 */
#include "util/spine_helper.hpp"

#include <fmt/ranges.h>

#include "core/error.hpp"
#include "core/log.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/texture.hpp"
#include "util/audio_manager.hpp"
#include "util/patcher/file_loader.hpp"

namespace zq {
namespace {

constexpr double MIX_SECONDS = 0.2;
constexpr double STILL_POSE_SECONDS = 17;

// A missing prefix gives no value, which differs from the empty text left by a bare prefix:
// "se_jump" without "se_" is "jump".
std::optional<std::string> afterPrefix(const std::string& text, std::string_view prefix) {
  return text.starts_with(prefix) ? std::optional(text.substr(prefix.size())) : std::nullopt;
}

}  // namespace

SpineHelper::SpineHelper(Stage& stage, SpineLoader& loader, const LoadOptions& options,
                         std::shared_ptr<const SkeletonData> data, Pages pages)
    : SkeletonSprite(stage, std::move(data), std::move(pages)),
      dir(options.dir),
      skeletonName(options.skeleton),
      loader_(loader),
      state_(MIX_SECONDS) {
  name = skeletonName;
  moveTo(options.x, options.y);
  skeleton.scale = {options.xScale, options.yScale};
  state_.onEvent = [this](const auto& entry, const auto& event) { handleEvent(entry, event); };
}

void SpineHelper::startAnimation() {
  // A running skeleton keeps its callback. A new one would begin with another step of zero.
  if (isAnimationStarted()) {
    return;
  }
  // The frames belong to the loader, which is still there to notice that the skeleton is not.
  const auto frames = std::make_shared<Timer>();
  // Two handles to one timer: `frames_` lets the helper stop the callback, and the shared one lets
  // the callback cancel itself once the helper is gone.
  frames_ = *frames =
      loader_.scope_.eachFrame([self = Weak(*this), &loader = loader_, frames, name = skeletonName,
                                isFirst = true](Duration elapsed) mutable {
        if (self) {
          // The first frame moves the track by 0, so the animation is seen from where it stands,
          // however long that frame took.
          self->advance(std::exchange(isFirst, false) ? 0 : toSeconds(elapsed));
        } else {
          loader.reportLostGroup(name);
          frames->cancel();
        }
      });
}

void SpineHelper::stopAndClear() {
  stopAnimation();
  state_.clear();
  skeleton.setToSetupPose();
  // Needed here because the frame callback, which otherwise updates the transforms, has just been
  // cancelled.
  updateWorldTransform();
}

void SpineHelper::setAnimation(const std::string& animation, bool loop) {
  if (const auto* found = findOrWarn(animation)) {
    state_.set(*found, loop);
  }
}

void SpineHelper::changeAnimation(const std::string& animation, bool loop) {
  // Only the names are compared: asking for the current animation with another `loop` changes
  // nothing.
  if (currentAnimation() != animation) {
    setAnimation(animation, loop);
  }
}

void SpineHelper::addAnimation(const std::string& animation, bool loop) {
  if (const auto* found = findOrWarn(animation)) {
    state_.queue(*found, loop);
  }
}

bool SpineHelper::hasAnimation(const std::string& animation) const {
  return skeleton.data().findAnimation(animation) != nullptr;
}

std::string SpineHelper::currentAnimation() const {
  return state_.current() ? state_.current()->name() : "";
}

void SpineHelper::setOnEvent(const std::string& event, EventListener listener) {
  listeners_[event] = std::move(listener);
}

void SpineHelper::clearEventListeners() {
  // `onEvent` is left in place, since it leads to `handleEvent`, which plays the sounds.
  state_.onStart = state_.onComplete = state_.onEnd = {};
  listeners_.clear();
}

void SpineHelper::setMixedSkin(const std::vector<std::string>& skinNames) {
  log::print("Skinをセットします", skeletonName, skinNames);
  // The joined name stands for the whole mixture: "base" and "hat" give "base-hat", and a skeleton
  // that already wears a skin of that name is left alone. The order counts, so "hat-base" is built
  // anew.
  SkeletonSkin mixed{fmt::to_string(fmt::join(skinNames, "-")), {}};
  if (mixed.name == skeleton.skinName()) {
    return;
  }
  for (const std::string& skinName : skinNames) {
    if (const SkeletonSkin* skin = skeleton.data().findSkin(skinName)) {
      mixed.add(*skin);
    } else {
      // The unknown skin is left out, but its name remains part of the mixture's name.
      log::print("WARNING: 指定されたスキンは存在しません", skinName);
    }
  }
  skeleton.setSkin(mixed);
}

void SpineHelper::show() {
  // This is a step and not a position: each call moves the track on by another 17 seconds.
  advance(STILL_POSE_SECONDS);
}

void SpineHelper::updateWorldTransform() {
  if (lifetime().isAlive()) {
    skeleton.updateWorldTransform();
  } else {
    // The helper can still be called after its removal from the tree. It then reports itself and
    // stops instead of computing transforms.
    loader_.reportLostGroup(skeletonName);
    stopAnimation();
  }
}

void SpineHelper::destroy() {
  // Stopped before the removal, or the next frame would find the skeleton gone and report it.
  stopAnimation();
  removeSelf();
}

const SkeletonAnimation* SpineHelper::findOrWarn(const std::string& animation) const {
  const SkeletonAnimation* found = skeleton.data().findAnimation(animation);
  if (!found) {
    log::warn("未定義のアニメーションです", skeletonName, animation);
  }
  return found;
}

void SpineHelper::advance(double seconds) {
  state_.update(seconds);
  // A listener may have destroyed the skeleton, which is no fault.
  if (lifetime().isAlive()) {
    state_.apply(skeleton);
    updateWorldTransform();
  }
}

void SpineHelper::handleEvent(const TrackEntry& entry, const SkeletonAnimation::Event& event) {
  // A listener adds to the sound below and does not replace it.
  if (const auto listener = listeners_.find(event.name); listener != listeners_.end()) {
    listener->second(entry, event);
  }
  // "se_jump" plays "jump" from the effects' directory and "bgm_town" plays "town" from the
  // music's, while "bgm_なし" stops the music. An event with neither prefix has no sound.
  if (const auto sound = afterPrefix(event.name, "se_")) {
    const std::string path = fmt::format("{}/{}", SeManager::DIR, *sound);
    log::print("SEを再生します", path);
    loader_.se_.play(path);
  } else if (const auto music = afterPrefix(event.name, "bgm_"); music == "なし") {
    loader_.bgm_.stop();
  } else if (music) {
    const std::string path = fmt::format("{}/{}", BgmManager::DIR, *music);
    log::print("BGMを再生します", path);
    loader_.bgm_.play(path);
  }
}

SpineLoader::SpineLoader(Scheduler& scheduler, const FileLoader& files, BgmManager& bgm,
                         SeManager& se)
    : files_(files), bgm_(bgm), se_(se), scope_(scheduler) {}

SpineHelper& SpineLoader::load(Group& parent, SpineHelper::LoadOptions options) {
  // With the slash ensured, "spine_data/effects" becomes "spine_data/effects/", and the paths
  // below are made by plain joining.
  if (!options.dir.ends_with('/')) {
    options.dir += '/';
  }
  auto data = dataOf(options.dir + options.skeleton);
  SkeletonSprite::Pages pages;
  // A page that is not found and one that does not load both end as null and throw. This happens
  // before the helper is added, so the parent stays as it was.
  for (const std::string& page : data->pages) {
    const auto file = files_.fileExists(options.dir + page);
    pages.push_back(file ? parent.stage().textures().load(*file) : nullptr);
    if (!pages.back()) {
      throw Error(options.dir + page + ": cannot be read");
    }
  }
  return parent.add<SpineHelper>(*this, options, std::move(data), std::move(pages));
}

std::shared_ptr<const SkeletonData> SpineLoader::dataOf(const std::string& path) {
  const auto place = [&](const char* extension) {
    return files_.fileExists(path + extension).value_or("");
  };
  // The entry is weak: the data lives while somebody holds it, and is read again once the last
  // holder is gone.
  auto& shared = loaded_[{place(".json"), place(".atlas")}];
  auto data = shared.lock();
  // A new entry and an expired one both arrive here as null. If loading throws, the entry stays
  // empty and the next call tries again.
  if (!data) {
    shared = data =
        SkeletonData::load(path, [this](const std::string& name) { return files_.load(name); });
  }
  return data;
}

void SpineLoader::reportLostGroup(const std::string& skeletonName) const {
  const auto message = fmt::format("WARNING: skeleton: {} の親グループがありません", skeletonName);
  log::print(message);
  report(message);
}

}  // namespace zq
