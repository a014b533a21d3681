/*
 * Plays sounds by resource path, loading each on first use and sharing it afterwards. Both players
 * go through start; the music player remembers its one channel and path, while the effect player
 * leaves the channel to its caller.
 */
#include "util/audio_manager.hpp"

#include "core/log.hpp"

namespace zq {

Channel AudioManager::start(const std::string& path, const PlayOptions& options) {
  // This makes an empty entry for a new path. A missing file leaves it empty, so the next call
  // searches again.
  std::shared_ptr<Sound>& sound = cachedHandles_[path];
  if (!sound) {
    const std::optional<Path> file = find_(path);
    if (!file) {
      log::warn("The sound is missing:", path);
      return {};
    }
    sound = audio_.load(*file);
  }
  const Channel channel = audio_.play(sound, options);
  played.emit(path);
  return channel;
}

void BgmManager::play(const std::string& path, const BgmOptions& options) {
  if (path == currentAudioSource_) {
    return;
  }
  stop(options.timeToFade);
  if (path.empty()) {
    return;
  }
  currentAudioChannel_ = start(path, {.volume = options.volume.value_or(volume_),
                                      .loops = Audio::FOREVER,
                                      .fadeIn = options.timeToFade});
  // Without a channel the path stays empty, so asking for the same track again is a new attempt.
  if (currentAudioChannel_) {
    currentAudioSource_ = path;
  }
}

void BgmManager::stop(Duration timeToFade) {
  audio_.fadeOut(std::exchange(currentAudioChannel_, {}), timeToFade);
  currentAudioSource_.clear();
}

void BgmManager::setVolume(double volume) {
  volume_ = volume;
  audio_.setVolume(currentAudioChannel_, volume);
}

Channel SeManager::play(const std::string& path, const SeOptions& options) {
  return start(path, {.volume = options.volume.value_or(volume_), .loops = options.loops});
}

Channel SeManager::loop(Scope& scope, const std::string& path) {
  const Channel channel = play(path, {.loops = Audio::FOREVER});
  // The callback holds this manager, which must therefore still exist when the scope is cancelled.
  scope.onCancel([this, channel] { stop(channel); });
  return channel;
}

}  // namespace zq
