// Sound output: MP3 files on a fixed number of channels, each with its own volume and fade.
#pragma once

#include <array>
#include <memory>

#include "core/files.hpp"
#include "core/scope.hpp"

namespace zq {

class Sound;

/// One playing of a sound. It names nothing once that has ended, so a stale one is harmless; a
/// default one never names anything.
struct Channel {
  int serial = 0;

  explicit operator bool() const { return serial != 0; }
  bool operator==(const Channel&) const = default;
};

/// A voice's hold on its sound, so that a long sound keeps its samples only while it is played.
class SoundUse {
public:
  SoundUse() = default;
  explicit SoundUse(std::shared_ptr<Sound> sound);
  SoundUse(SoundUse&& other) noexcept = default;
  SoundUse& operator=(SoundUse&& other) noexcept;
  ~SoundUse();

  Sound& get() const { return *sound_; }

private:
  std::shared_ptr<Sound> sound_;
};

struct PlayOptions {
  double volume = 1;
  /// How often the sound is repeated, or `Audio::FOREVER`.
  int loops = 0;
  Duration fadeIn{};
};

/// Sounds are decoded on another thread when first played; one that is played before it is ready
/// starts when it is. A long sound that no channel plays gives its samples back, and is decoded
/// again when it is next played. A file that cannot be decoded warns once and is silent. Sounds
/// must not outlive their `Audio`.
class Audio {
public:
  static constexpr int FOREVER = -1;
  static constexpr int CHANNEL_COUNT = 32;

  /// Silent output, which a machine without a sound card gets too, decodes nothing but keeps the
  /// channels' state; every sound then lasts one second.
  enum class Output { device, silent };

  Audio(Scheduler& scheduler, Output output);
  ~Audio();

  std::shared_ptr<Sound> load(const Path& file);

  /// Plays on a free channel. When there is none the sound is dropped and the answer is empty.
  Channel play(std::shared_ptr<Sound> sound, const PlayOptions& options = {});
  void stop(Channel channel);
  /// The channel stays busy until the fade has ended.
  void fadeOut(Channel channel, Duration time);
  void setVolume(Channel channel, double volume);

  bool isPlaying(Channel channel) const;
  /// How loud the channel is at this moment, with its fade and the master volume.
  double loudness(Channel channel) const;

  /// The decoded samples that all sounds hold.
  static size_t heldBytes();

  void setMasterVolume(double volume);
  double masterVolume() const { return masterVolume_; }
  /// Mutes everything while the game is in the background.
  void setMuted(bool isMuted);

private:
  struct Fade {
    double from = 1;
    double to = 1;
    Duration start{};
    Duration time{};

    double at(Duration now) const;
  };

  struct Voice {
    Channel channel;
    SoundUse sound;
    double volume = 1;
    int loops = 0;
    Fade fade;
    std::optional<Duration> endsAt;
    bool isWaitingForSound = false;
  };

  Duration now() const { return scope_.scheduler().now(); }
  bool isBusy(int index) const;
  std::optional<int> indexOf(Channel channel) const;
  double loudnessOf(const Voice& voice) const;
  void syncMixer();
  bool syncVoice(int index);

  Scope scope_;
  bool hasDevice_ = false;
  std::array<Voice, CHANNEL_COUNT> voices_;
  int lastSerial_ = 0;
  double masterVolume_ = 1;
  bool isMuted_ = false;
  Timer nextSync_;
};

}  // namespace zq
