// The game's sound mixed offline: the generated clips from the built catalog, played
// through the music service's channels at the game's volumes and mixed by the engine's
// mixer, as a player would hear them. After a few minutes of play, coins of ten runners
// and merges used to stack up past full scale and splatter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "../support/GameDataFixture.h"
#include "../support/OfflineMixBackend.h"
#include "game/audio/MusicSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/tables/BirdTable.h"

namespace {

using namespace game;
using testing_support::OfflineMixBackend;

class SoundMixTest : public testing_support::GameDataFixture {
 protected:
  std::unique_ptr<engine::IAudioBackend> MakeAudio() override {
    auto backend = std::make_unique<OfflineMixBackend>();
    mix = backend.get();
    return backend;
  }
  void SetUp() override {
    GameDataFixture::SetUp();
    // What the preload does in the game: the bird table and every clip.
    auto birds = ResourceStation::Instance().LoadJson<BirdTable>();
    auto sounds = ResourceStation::Instance().PreloadAssets<engine::AudioClip>(eBundle::Sound);
    auto tracks = ResourceStation::Instance().PreloadAssets<engine::AudioClip>(eBundle::BGM);
    for (int i = 0; i < 50 && (birds.IsPending() || sounds.IsPending() || tracks.IsPending()); ++i) Tick();
    ASSERT_TRUE(sounds.IsDone() && tracks.IsDone());
    music = E().scenes.ActiveScene()->CreateRoot("MusicSystem")->AddComponent<MusicSystem>();
    Tick();
  }
  // The music as the game plays it from its start: the common tune at half its volume.
  void StartMusic() {
    music->PlayBGM(BGMName::Common, true);
    music->SetBGMVolumeDown(true);
  }
  // Plays frames of 1/60 s, calling what happens in each before its sound is mixed.
  void Play(int frames, const std::function<void(int)>& frame) {
    for (int f = 0; f < frames; ++f) {
      frame(f);
      mix->Render(OfflineMixBackend::kRate * size_t(f + 1) / 60 - OfflineMixBackend::kRate * size_t(f) / 60);
    }
  }
  int Peak() const {
    int peak = 0;
    for (int16_t s : mix->recorded) peak = std::max(peak, std::abs(int(s)));
    return peak;
  }
  long ClippedSamples() const {
    return std::count_if(mix->recorded.begin(), mix->recorded.end(),
                         [](int16_t s) { return std::abs(int(s)) >= 32767; });
  }
  OfflineMixBackend* mix = nullptr;
  MusicSystem* music = nullptr;
};

struct PileUp {
  const char* name;
  // What sounds in frame f of the pile-up.
  void (*frame)(MusicSystem& music, int f);
};

// Ten runners (the most the track holds) pay their laps; the player merges, sells, buys,
// opens boxes and grabs birds as fast as frames allow.
const PileUp kPileUps[] = {
    {"TenRunnersPayInOneFrame",
     [](MusicSystem& m, int f) {
       if (f % 30 == 0)
         for (int i = 0; i < 10; ++i) m.PlaySound(SoundName::AddMoney);
     }},
    {"TenRunnersPayAFrameApartWhileBirdsMerge",
     [](MusicSystem& m, int f) {
       m.PlaySound(SoundName::AddMoney);
       if (f % 4 == 0) m.PlaySound(SoundName::Fuse);
     }},
    {"EverySoundOfPlayInEveryFrame",
     [](MusicSystem& m, int f) {
       for (int i = 0; i < 10; ++i) m.PlaySound(SoundName::AddMoney);
       for (SoundName s :
            {SoundName::Fuse, SoundName::BonusCoins, SoundName::ShopMoneyBuy, SoundName::BoxDrop, SoundName::ButtonYes})
         m.PlaySound(s);
       m.PlayOpenBoxSound();
       m.PlayRandomSound(std::string(f % 2 ? "Bird1_1" : "Bird1_16"));  // a call on either channel
     }},
};

class SoundPileUpTest : public SoundMixTest, public ::testing::WithParamInterface<PileUp> {};

TEST_P(SoundPileUpTest, StaysBelowFullScale) {
  StartMusic();
  Play(240, [&](int f) { GetParam().frame(*music, f); });
  EXPECT_EQ(ClippedSamples(), 0) << GetParam().name;
  EXPECT_LE(Peak(), int(engine::SoftMixer::kCeiling * 32767) + 1) << GetParam().name;
  EXPECT_GT(Peak(), 16000) << GetParam().name << ": the pile-up should still be loud";
}

INSTANTIATE_TEST_SUITE_P(Play, SoundPileUpTest, ::testing::ValuesIn(kPileUps),
                         [](const ::testing::TestParamInfo<PileUp>& info) { return std::string(info.param.name); });

// Keeping the pile-ups clean must not cost a lone sound its level: a coin on its own comes
// out as loud as the clip itself.
TEST_F(SoundMixTest, ALoneSoundKeepsItsLevel) {
  Play(30, [&](int f) {
    if (f == 0) music->PlaySound(SoundName::AddMoney);
  });
  EXPECT_GE(Peak(), 22900);  // the generated effects peak at 0.7 of full scale
}

}  // namespace
