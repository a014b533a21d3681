#include "platform/audio/audio.hpp"

#include <atomic>
#include <future>

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/log.hpp"

namespace zq {
namespace {

constexpr Duration SILENT_LENGTH = 1s;
constexpr Duration SYNC_INTERVAL = 10ms;

bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0) {
      Mix_AllocateChannels(Audio::CHANNEL_COUNT);
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  log::print("No sound output; the game will be silent:", SDL_GetError());
  return false;
}

}  // namespace

/// The samples of a decoded sound that are in the process, for measuring.
std::atomic<size_t> heldBytes{0};

/// A sound's file is decoded when a voice first wants it. A long one gives its samples back once
/// no voice plays it, and is decoded again when it is next played; a short one keeps them.
class Sound {
  /// About six seconds of stereo: every effect, but no music track.
  static constexpr Uint32 KEPT_BYTES = 1 << 20;

  static Mix_Chunk* decode(const Path& file) {
    // The mixer forgets to close a file that it refuses, so it is closed here.
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb")) {
      chunk = Mix_LoadWAV_RW(stream, 0);
      SDL_RWclose(stream);
    }
    // SDL keeps an error text for each thread, and frees it only for threads of its own.
    SDL_TLSCleanup();
    if (chunk) {
      heldBytes += chunk->alen;
    }
    return chunk;
  }

  static void discard(Mix_Chunk* chunk) {
    if (chunk) {
      heldBytes -= chunk->alen;
      Mix_FreeChunk(chunk);
    }
  }

public:
  Sound() = default;
  explicit Sound(const Path& file) : file_(file) {}
  Sound(const Sound&) = delete;
  ~Sound() { discard(decoding_.valid() ? decoding_.get() : chunk_); }

  void acquire() {
    ++users_;
    if (!file_.empty() && !isBroken_ && !chunk_ && !decoding_.valid()) {
      decoding_ = std::async(std::launch::async, decode, file_);
    }
  }
  /// Only once the mixer has let go of it.
  void release() {
    if (--users_ == 0 && chunk_ && chunk_->alen > KEPT_BYTES) {
      discard(std::exchange(chunk_, nullptr));
    }
  }

  bool isDecoding() const {
    return decoding_.valid() && decoding_.wait_for(0s) != std::future_status::ready;
  }

  /// Null when the file could not be decoded.
  Mix_Chunk* chunk() {
    if (decoding_.valid()) {
      chunk_ = decoding_.get();
      if (!chunk_) {
        isBroken_ = true;
        log::warn("The sound cannot be decoded:", file_);
      }
    }
    return chunk_;
  }

private:
  Path file_;
  std::future<Mix_Chunk*> decoding_;
  Mix_Chunk* chunk_ = nullptr;
  int users_ = 0;
  bool isBroken_ = false;
};

SoundUse::SoundUse(std::shared_ptr<Sound> sound) : sound_(std::move(sound)) {
  if (sound_) {
    sound_->acquire();
  }
}

SoundUse& SoundUse::operator=(SoundUse&& other) noexcept {
  if (this != &other) {
    if (sound_) {
      sound_->release();
    }
    sound_ = std::move(other.sound_);
  }
  return *this;
}

SoundUse::~SoundUse() {
  if (sound_) {
    sound_->release();
  }
}

double Audio::Fade::at(Duration now) const {
  return now >= start + time ? to : std::lerp(from, to, toSeconds(now - start) / toSeconds(time));
}

Audio::Audio(Scheduler& scheduler, Output output)
    : scope_(scheduler), hasDevice_(output == Output::device && openDevice()) {}

Audio::~Audio() {
  if (hasDevice_) {
    Mix_HaltChannel(-1);
    voices_ = {};
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

size_t Audio::heldBytes() {
  return zq::heldBytes;
}

std::shared_ptr<Sound> Audio::load(const Path& file) {
  return hasDevice_ ? std::make_shared<Sound>(file) : std::make_shared<Sound>();
}

Channel Audio::play(std::shared_ptr<Sound> sound, const PlayOptions& options) {
  for (int index = 0; index < CHANNEL_COUNT; ++index) {
    if (isBusy(index)) {
      continue;
    }
    const Channel channel{++lastSerial_};
    if (hasDevice_) {
      // A voice that faded out may still be on the mixer's channel, with its sound's samples.
      Mix_HaltChannel(index);
    }
    voices_[index] = {.channel = channel,
                      .sound = SoundUse(std::move(sound)),
                      .volume = options.volume,
                      .loops = options.loops,
                      .fade = {.from = 0, .start = now(), .time = options.fadeIn},
                      .isWaitingForSound = hasDevice_};
    if (!hasDevice_ && options.loops != FOREVER) {
      voices_[index].endsAt = now() + SILENT_LENGTH * (options.loops + 1);
    }
    syncMixer();
    return channel;
  }
  return {};
}

void Audio::stop(Channel channel) {
  fadeOut(channel, 0ms);
}

void Audio::fadeOut(Channel channel, Duration time) {
  if (const auto index = indexOf(channel)) {
    Voice& voice = voices_[*index];
    voice.fade = {.from = voice.fade.at(now()), .to = 0, .start = now(), .time = time};
    voice.endsAt = now() + time;
    syncMixer();
  }
}

void Audio::setVolume(Channel channel, double volume) {
  if (const auto index = indexOf(channel)) {
    voices_[*index].volume = volume;
    syncMixer();
  }
}

bool Audio::isPlaying(Channel channel) const {
  return indexOf(channel).has_value();
}

double Audio::loudness(Channel channel) const {
  const auto index = indexOf(channel);
  return index ? loudnessOf(voices_[*index]) : 0;
}

void Audio::setMasterVolume(double volume) {
  masterVolume_ = volume;
  syncMixer();
}

void Audio::setMuted(bool isMuted) {
  isMuted_ = isMuted;
  syncMixer();
}

bool Audio::isBusy(int index) const {
  const Voice& voice = voices_[index];
  if (!voice.channel || (voice.endsAt && now() >= *voice.endsAt)) {
    return false;
  }
  return !hasDevice_ || voice.isWaitingForSound || Mix_Playing(index);
}

std::optional<int> Audio::indexOf(Channel channel) const {
  for (int index = 0; index < CHANNEL_COUNT; ++index) {
    if (voices_[index].channel == channel && isBusy(index)) {
      return index;
    }
  }
  return std::nullopt;
}

double Audio::loudnessOf(const Voice& voice) const {
  return isMuted_ ? 0 : std::clamp(voice.volume * voice.fade.at(now()) * masterVolume_, 0.0, 1.0);
}

// The fades are stepped from here because the mixer's own undo a volume that is set meanwhile.
void Audio::syncMixer() {
  if (!hasDevice_) {
    return;
  }
  bool isChanging = false;
  for (int index = 0; index < CHANNEL_COUNT; ++index) {
    if (voices_[index].channel) {
      isChanging |= syncVoice(index);
    }
  }
  nextSync_.cancel();
  if (isChanging) {
    nextSync_ = scope_.after(SYNC_INTERVAL, [this] { syncMixer(); });
  }
}

/// True while the voice needs another look.
bool Audio::syncVoice(int index) {
  Voice& voice = voices_[index];
  if (!isBusy(index)) {
    Mix_HaltChannel(index);
    voice = {};
    return false;
  }
  Mix_Volume(index, static_cast<int>(std::lround(loudnessOf(voice) * MIX_MAX_VOLUME)));
  if (voice.isWaitingForSound && !voice.sound.get().isDecoding()) {
    voice.isWaitingForSound = false;
    if (Mix_Chunk* chunk = voice.sound.get().chunk()) {
      Mix_PlayChannel(index, chunk, voice.loops);
    } else {
      Mix_HaltChannel(index);
    }
  }
  return voice.isWaitingForSound || now() < voice.fade.start + voice.fade.time;
}

}  // namespace zq
