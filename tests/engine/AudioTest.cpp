/*
 * Drives AudioChannel over a NullAudioBackend, which keeps one history entry for each sound
 * started, and reads that history to see what was played, how loud, and whether it still runs.
 * Both channels share the one backend, so its count and its numbering run across music and
 * effects.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioChannel.h"

namespace {

using engine::AudioChannel;
using engine::NullAudioBackend;

std::shared_ptr<engine::AudioClip> Clip(NullAudioBackend& backend, const char* name) {
  std::string error;
  const std::vector<unsigned char> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0};
  return backend.Decode(name, wav, error);
}

TEST(AudioChannelTest, OneLoopAtATimeOneShotsOverlapAndMuteSilences) {
  NullAudioBackend backend;
  AudioChannel music(backend), sounds(backend);
  music.Play(Clip(backend, "Common"));
  music.Play(Clip(backend, "SpeedUp"));  // replaces the first loop
  EXPECT_EQ(music.CurrentClip(), "SpeedUp");
  sounds.PlayOneShot(Clip(backend, "AddMoney"));
  sounds.PlayOneShot(Clip(backend, "AddMoney"));
  ASSERT_EQ(backend.History().size(), 4u);
  EXPECT_FALSE(backend.IsPlaying(1));  // the first loop was stopped
  EXPECT_TRUE(backend.IsPlaying(2));
  music.SetVolume(0.4f);
  // Sounds are numbered from 1 while the history is indexed from 0, so sound 2, the second loop,
  // is entry 1. Its volume changes in place, with no new entry.
  EXPECT_FLOAT_EQ(backend.History()[1].volume, 0.4f);
  music.SetMute(true);
  EXPECT_FLOAT_EQ(backend.History()[1].volume, 0);
  sounds.SetMute(true);
  sounds.PlayOneShot(Clip(backend, "ButtonYes"));  // muted effects are not played at all
  EXPECT_EQ(backend.History().size(), 4u);
  music.SetMute(false);
  EXPECT_FLOAT_EQ(backend.History()[1].volume, 0.4f);
  music.Stop();
  EXPECT_FALSE(backend.IsPlaying(2));
  EXPECT_EQ(music.CurrentClip(), "");
}

TEST(AudioChannelTest, BytesThatAreNoSoundAreRefused) {
  NullAudioBackend backend;
  std::string error;
  EXPECT_EQ(backend.Decode("Noise", {'h', 'e', 'l', 'l', 'o'}, error), nullptr);
  EXPECT_NE(error.find("Noise"), std::string::npos);
}

}  // namespace
