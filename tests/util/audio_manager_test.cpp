// Music and sound effects: cross-fades, volumes and missing files.
#include "util/audio_manager.hpp"

#include <thread>

#include "support/fixture.hpp"

namespace zq {
namespace {

// Drives background music and sound effects through a mixer and checks loudness, channel life and
// held memory. Both managers share one silent mixer and one finder, which counts its calls and
// finds every path except missing.mp3. Tests move time on with wait and then read the loudness of
// a channel they kept. The last two open a second mixer on SDL's dummy driver and wait until the
// scheduler has no timer left.
class AudioTest : public Fixture {
protected:
  int lookups = 0;
  SoundFinder find = [this](const std::string& path) {
    ++lookups;
    return path == "missing.mp3" ? std::nullopt : std::optional<Path>(path);
  };
  Audio audio{scheduler, Audio::Output::silent};
  BgmManager bgm{audio, find};
  SeManager se{audio, find};
};

TEST_F(AudioTest, TracksCrossFadeAndTheCurrentOneGoesOn) {
  bgm.play("a.mp3");
  const Channel first = bgm.currentAudioChannel();
  wait(5s);
  // Playing the track that is already on changes nothing, so the volume of 0.1 is not taken up and
  // the old channel stays at 1.
  bgm.play("a.mp3", {.volume = 0.1});
  EXPECT_EQ(audio.loudness(first), 1);

  bgm.play("b.mp3");
  wait(250ms);
  // The fade is linear over one second: after 250 ms the old track is at 1 - 0.25 and the new one
  // at 0.25.
  EXPECT_EQ(audio.loudness(first), 0.75);
  EXPECT_EQ(audio.loudness(bgm.currentAudioChannel()), 0.25);
  bgm.setVolume(0.5);
  wait(750ms);
  EXPECT_FALSE(audio.isPlaying(first));
  EXPECT_EQ(audio.loudness(bgm.currentAudioChannel()), 0.5);

  bgm.play("a.mp3");
  // Four calls have named two paths, so the finder ran once for each path and not once for each
  // call.
  EXPECT_EQ(lookups, 2);
  bgm.play("");
  EXPECT_FALSE(bgm.currentAudioChannel());
}

TEST_F(AudioTest, EffectsKeepTheirVolumeAndAStaleChannelStopsNothing) {
  const Channel ended = se.play("a.mp3");
  wait(2s);
  const Channel looping = se.loop(scope, "b.mp3");
  se.setVolume(0.25);
  se.stop(ended);
  wait(10s);
  EXPECT_EQ(audio.loudness(looping), 1);
  EXPECT_EQ(audio.loudness(se.play("a.mp3")), 0.25);
  scope.cancel();
  EXPECT_FALSE(audio.isPlaying(looping));
}

TEST_F(AudioTest, AMissingFileWarnsAndAFullMixerDropsTheSound) {
  EXPECT_FALSE(se.play("missing.mp3"));
  EXPECT_TRUE(logged.takeWarning("missing.mp3"));
  for (int i = 0; i < Audio::CHANNEL_COUNT; ++i) {
    EXPECT_TRUE(se.play("a.mp3"));
  }
  bgm.play("b.mp3");
  EXPECT_EQ(bgm.currentAudioSource(), "");
}

TEST_F(AudioTest, TheMixerPlaysAnMp3AndWarnsOfACorruptOne) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio device(scheduler, Audio::Output::device);
  const Channel good = device.play(device.load(builtResourceFolder() / "audio/se/kiran.mp3"),
                                   {.loops = Audio::FOREVER});
  const Channel corrupt = device.play(device.load(dir.write("corrupt.mp3", "not a sound")));
  while (scheduler.untilNextTimer()) {
    std::this_thread::yield();
    wait(10ms);
  }
  EXPECT_TRUE(device.isPlaying(good));
  EXPECT_FALSE(device.isPlaying(corrupt));
  EXPECT_TRUE(logged.takeWarning("corrupt.mp3"));
}

TEST_F(AudioTest, AMusicTrackGivesBackItsSamplesWhenItStopsAndAnEffectKeepsThem) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio device(scheduler, Audio::Output::device);
  const auto playUntilHeard = [&](const std::shared_ptr<Sound>& sound) {
    const Channel channel = device.play(sound, {.loops = Audio::FOREVER});
    while (scheduler.untilNextTimer()) {
      std::this_thread::yield();
      wait(10ms);
    }
    return channel;
  };
  const size_t before = Audio::heldBytes();
  const auto music = device.load(builtResourceFolder() / "audio/bgm/home.mp3");
  const auto effect = device.load(builtResourceFolder() / "audio/se/kiran.mp3");
  EXPECT_EQ(Audio::heldBytes(), before) << "nothing is decoded before it is played";

  const Channel track = playUntilHeard(music);
  const size_t withMusic = Audio::heldBytes();
  EXPECT_GT(withMusic, before + 2'000'000) << "twenty seconds of stereo";
  // The 100 ms fade runs out while the next call waits for the scheduler, so the track has ended
  // before the bytes are read.
  device.fadeOut(track, 100ms);
  playUntilHeard(effect);
  EXPECT_FALSE(device.isPlaying(track));
  const size_t withEffect = Audio::heldBytes();
  EXPECT_LT(withEffect, before + 1'000'000) << "the track's samples are given back";
  EXPECT_GT(withEffect, before);

  EXPECT_TRUE(device.isPlaying(playUntilHeard(music))) << "decoded again when played again";
  // Both counts include the bytes held at the start, so one is taken off: with 10 at the start,
  // 110 with music and 15 with the effect, 115 are expected.
  EXPECT_EQ(Audio::heldBytes(), withMusic + (withEffect - before));
}

}  // namespace
}  // namespace zq
