// The two players of all sound: one looping background track, and effects on free channels.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/signal.hpp"
#include "platform/audio/audio.hpp"

namespace zq {

/// Finds the file of a resource path such as "audio/se/kiran.mp3", a patched copy first.
using SoundFinder = std::function<std::optional<Path>(const std::string& path)>;

/// What both players share: a kept volume, and sounds that are loaded once per run.
class AudioManager {
public:
  AudioManager(Audio& audio, SoundFinder find) : audio_(audio), find_(std::move(find)) {}

  double getVolume() const { return volume_; }

  /// The path of each sound as it starts.
  Signal<const std::string&> played;

protected:
  /// A missing file warns and plays nothing.
  Channel start(const std::string& path, const PlayOptions& options);

  Audio& audio_;
  double volume_ = 1;

private:
  SoundFinder find_;
  std::map<std::string, std::shared_ptr<Sound>> cachedHandles_;
};

inline constexpr Duration BGM_FADE_TIME = 1000ms;

struct BgmOptions {
  Duration timeToFade = BGM_FADE_TIME;
  std::optional<double> volume;
};

class BgmManager : public AudioManager {
public:
  static constexpr std::string_view DIR = "audio/bgm";

  using AudioManager::AudioManager;

  /// Cross-fades to a track, unless it is the current one. An empty path fades to silence, so
  /// whatever `currentAudioSource` answered can be restored.
  void play(const std::string& path, const BgmOptions& options = {});
  void stop(Duration timeToFade = BGM_FADE_TIME);
  /// Applies to the current track too.
  void setVolume(double volume);

  /// Empty in silence.
  std::string currentAudioSource() const { return currentAudioSource_; }
  Channel currentAudioChannel() const { return currentAudioChannel_; }

private:
  Channel currentAudioChannel_;
  std::string currentAudioSource_;
};

struct SeOptions {
  std::optional<double> volume;
  /// `Audio::FOREVER` repeats the effect until it is stopped.
  int loops = 0;
};

class SeManager : public AudioManager {
public:
  static constexpr std::string_view DIR = "audio/se";

  using AudioManager::AudioManager;

  Channel play(const std::string& path, const SeOptions& options = {});
  /// Repeats the effect until it is stopped or the scope is cancelled.
  Channel loop(Scope& scope, const std::string& path);
  void stop(Channel channel) { audio_.stop(channel); }
  /// Effects that are playing keep their volume.
  void setVolume(double volume) { volume_ = volume; }
};

}  // namespace zq
