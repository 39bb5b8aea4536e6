// The engine's mix: which voices sound when clips pile up, and the limiter that keeps the
// sum below full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/PeakLimiter.h"
#include "engine/audio/SoftMixer.h"

namespace {

using engine::PcmView;
using engine::SoftMixer;

constexpr int kRate = 1000;  // a millisecond a frame keeps the timings readable

struct Tone {
  explicit Tone(size_t frames, int16_t level = 16000) : samples(frames, level) {}
  PcmView View() const { return {samples.data(), samples.size(), 1}; }
  std::vector<int16_t> samples;
};

std::vector<int16_t> MixFor(SoftMixer& mixer, size_t frames) {
  std::vector<int16_t> out(frames * 2);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(SoftMixerTest, AClipSoundsInAtMostItsShareOfVoicesAndTheOldestGivesWay) {
  SoftMixer mixer(kRate);
  Tone coin(1000), fuse(1000);
  std::vector<int> coins;
  for (int i = 0; i < SoftMixer::kVoicesPerClip + 1; ++i) {
    coins.push_back(mixer.Start(coin.View(), false, 1));
    MixFor(mixer, 50);  // each start after the last has been heard for a while
  }
  EXPECT_FALSE(mixer.IsPlaying(coins.front())) << "the oldest coin gave its voice to the newest";
  for (size_t i = 1; i < coins.size(); ++i) EXPECT_TRUE(mixer.IsPlaying(coins[i])) << i;
  EXPECT_EQ(mixer.PlayingCount(), SoftMixer::kVoicesPerClip);
  EXPECT_GE(mixer.Start(fuse.View(), false, 1), 0);  // another clip has voices of its own
  EXPECT_EQ(mixer.PlayingCount(), SoftMixer::kVoicesPerClip + 1);
}

TEST(SoftMixerTest, StartsOfOneClipInTheSameInstantAreHeardOnce) {
  SoftMixer mixer(kRate);
  Tone coin(1000);
  const int first = mixer.Start(coin.View(), false, 0.5f);
  EXPECT_EQ(mixer.Start(coin.View(), false, 0.8f), first);  // ten runners paying in one frame
  EXPECT_EQ(mixer.PlayingCount(), 1);
  const auto out = MixFor(mixer, 10);
  EXPECT_NEAR(out[0], 16000 * 0.8, 2) << "at the loudest volume asked for";
  MixFor(mixer, 40);
  EXPECT_NE(mixer.Start(coin.View(), false, 1), first);  // heard long enough: a voice of its own
}

TEST(SoftMixerTest, OneShotsEndLoopsWrapAndAreNeverTakenOver) {
  SoftMixer mixer(kRate);
  Tone music(30, 1000), shot(20, 2000);
  const int loop = mixer.Start(music.View(), true, 1);
  std::vector<Tone> others(SoftMixer::kVoices, Tone(20, 10));
  for (const Tone& t : others) mixer.Start(t.View(), false, 1);  // every other voice taken
  EXPECT_TRUE(mixer.IsPlaying(loop));
  const int late = mixer.Start(shot.View(), false, 1);
  EXPECT_GE(late, 0) << "the oldest one-shot gave way";
  EXPECT_TRUE(mixer.IsPlaying(loop));
  EXPECT_EQ(mixer.Start(music.View(), true, 1), -1) << "no free voice for a second loop";
  MixFor(mixer, 100);
  EXPECT_FALSE(mixer.IsPlaying(late));
  EXPECT_TRUE(mixer.IsPlaying(loop));
  EXPECT_EQ(mixer.PlayingCount(), 1);
  const auto out = MixFor(mixer, 30);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return std::abs(s - 1000) <= 1; }));
  mixer.StopClip(music.samples.data());  // its clip is going away
  EXPECT_FALSE(mixer.IsPlaying(loop));
  mixer.Stop(loop);  // a stale id changes nothing
  EXPECT_EQ(mixer.Start({}, false, 1), -1);
}

TEST(SoftMixerTest, AVoiceIdOutlivedByItsSlotIsNoLongerPlaying) {
  SoftMixer mixer(kRate);
  Tone a(5), b(1000);
  const int first = mixer.Start(a.View(), false, 1);
  MixFor(mixer, 10);
  const int second = mixer.Start(b.View(), false, 1);  // the same slot, a new generation
  EXPECT_NE(first, second);
  EXPECT_FALSE(mixer.IsPlaying(first));
  mixer.SetVolume(first, 0);
  mixer.Stop(first);
  EXPECT_TRUE(mixer.IsPlaying(second));
  EXPECT_NEAR(MixFor(mixer, 1)[0], 16000, 2);
}

// A minimised game went on playing its music and effects in the background.
TEST(SoftMixerTest, PausedTheOutputIsSilentAndEveryVoiceGoesOnWhereItWas) {
  SoftMixer mixer(kRate);
  std::vector<int16_t> ramp(100);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = int16_t(100 * (i + 1));
  const int voice = mixer.Start({ramp.data(), ramp.size(), 1}, false, 1);
  const auto before = MixFor(mixer, 10);
  mixer.SetPaused(true);
  const auto paused = MixFor(mixer, 500);
  EXPECT_TRUE(std::all_of(paused.begin(), paused.end(), [](int16_t v) { return v == 0; }));
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.SetPaused(false);
  const auto after = MixFor(mixer, 1);
  EXPECT_GT(after[0], before[18]) << "the clip goes on from its eleventh frame";
  EXPECT_NEAR(after[0], 1100, 2);
}

TEST(PeakLimiterTest, NoSamplePassesTheCeilingAndAQuietMixPassesUntouched) {
  engine::PeakLimiter limiter(44100, 0.9f, 0.15f);
  std::vector<float> quiet(2000);
  for (size_t i = 0; i < quiet.size(); ++i) quiet[i] = 0.6f * std::sin(float(i) * 0.05f);
  const std::vector<float> before = quiet;
  limiter.Process(quiet.data(), quiet.size() / 2);
  EXPECT_EQ(quiet, before);

  std::vector<float> burst(44100 * 2);  // a second of twenty full-scale square waves
  for (size_t i = 0; i < burst.size(); ++i) burst[i] = ((i / 50) % 2 ? 20.0f : -20.0f) * (i < 8820 ? 1.0f : 0.0f);
  limiter.Process(burst.data(), burst.size() / 2);
  float peak = 0;
  for (float s : burst) peak = std::max(peak, std::abs(s));
  EXPECT_LE(peak, 0.9f + 1e-6f);
  EXPECT_GT(limiter.Gain(), 0.99f) << "the gain comes back after the burst";
}

}  // namespace
