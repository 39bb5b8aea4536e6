#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>

#include "../support/GameDataFixture.h"
#include "engine/core/Log.h"
#include "game/audio/MusicSystem.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ResourceStation.h"
#include "game/tables/BirdTable.h"

namespace {

using namespace game;

class MusicTest : public testing_support::GameDataFixture {
 protected:
  void SetUp() override {
    GameDataFixture::SetUp();
    // What the preload does in the game: the bird table and every clip.
    auto birds = ResourceStation::Instance().LoadJson<BirdTable>();
    auto sounds = ResourceStation::Instance().PreloadAssets<engine::AudioClip>(eBundle::Sound);
    auto tracks = ResourceStation::Instance().PreloadAssets<engine::AudioClip>(eBundle::BGM);
    for (int i = 0; i < 50 && (birds.IsPending() || sounds.IsPending() || tracks.IsPending()); ++i) Tick();
    music = E().scenes.ActiveScene()->CreateRoot("MusicSystem")->AddComponent<MusicSystem>();
    // Each channel at its own volume, so that a played clip tells its channel.
    music->DefaultSoundVolume = 0.9f;
    music->DefaultRandomSoundVolume = 0.7f;
    music->DefaultBGMVolume = 0.6f;
    Tick();
  }
  const std::vector<engine::NullAudioBackend::Played>& Played() {
    return dynamic_cast<engine::NullAudioBackend&>(E().Audio()).History();
  }
  MusicSystem* music = nullptr;
};

// Bird1_1 Sparrow (small), Bird1_2 Chick, Bird1_3 Duck, Bird1_4 Pigeon (middle), Bird1_7
// Owl, Bird1_8 Parrot, Bird1_16 Goshawk (eagle).
TEST_F(MusicTest, ABirdsCallByItsKind) {
  const struct {
    const char* id;
    const char* prefix;
    int variants;
    float volume;  // 0.7: the bird-call channel; 0.9: the effects channel
  } cases[] = {{"Bird1_1", "BirdDrag_Small_", 3, 0.7f}, {"Bird1_2", "BirdDrag_Chicken_", 2, 0.7f},
               {"Bird1_3", "BirdDrag_Duck_", 2, 0.7f},  {"Bird1_4", "BirdDrag_Middle_", 2, 0.7f},
               {"Bird1_7", "BirdDrag_Owl_", 2, 0.7f},   {"Bird1_8", "BirdDrag_Parrot_", 2, 0.7f},
               {"Bird1_16", "BirdDrag_Eagle_", 1, 0.9f}};
  for (const auto& c : cases) {
    std::set<std::string> heard;
    for (int i = 0; i < 40; ++i) {
      music->SetRandomVolumeDown(false);
      music->PlayRandomSound(std::string(c.id));
      ASSERT_FALSE(Played().empty());
      const auto& last = Played().back();
      ASSERT_EQ(last.clip.rfind(c.prefix, 0), 0u) << c.id << " played " << last.clip;
      EXPECT_FLOAT_EQ(last.volume, c.volume) << c.id;
      heard.insert(last.clip);
    }
    EXPECT_EQ(int(heard.size()), c.variants) << c.id;
  }
  EXPECT_FLOAT_EQ(music->RandomSound->Volume(), 0.7f * 0.4f);  // it stays down after a call
}

TEST_F(MusicTest, MusicLoadsOnceAndTheSameTrackOnlyKeepsPlaying) {
  const size_t before = Played().size();
  music->PlayBGM(BGMName::Common, true);
  music->PlayBGM(BGMName::Common, true);
  ASSERT_EQ(Played().size(), before + 1);
  EXPECT_EQ(Played().back().clip, "Common");
  EXPECT_TRUE(Played().back().loop);
  music->PlayBGM(BGMName::SpeedUp, true);
  EXPECT_EQ(Played().back().clip, "SpeedUp");
  const size_t played = Played().size();
  music->PlaySound(SoundName::None);
  EXPECT_EQ(Played().size(), played);
}

TEST_F(MusicTest, MuteAndDuckingVolumes) {
  music->SetVolumeDown(true);
  EXPECT_FLOAT_EQ(music->Sound->Volume(), 0.45f);
  EXPECT_FLOAT_EQ(music->SoundLoop->Volume(), 0.45f);
  music->SetVolumeDown(false);
  EXPECT_FLOAT_EQ(music->Sound->Volume(), 0.9f);
  music->SetBGMVolumeDown(true);
  EXPECT_FLOAT_EQ(music->BGM->Volume(), 0.3f);
  bool told = false;
  music->MuteEvent.push_back([&](bool muted) { told = muted; });
  music->SetSoundMute(true);
  EXPECT_TRUE(told);
  EXPECT_TRUE(SettingsSystem::IsMuteSound());
  const size_t before = Played().size();
  music->PlaySound(SoundName::Fuse);
  EXPECT_EQ(Played().size(), before);  // requested, but silent
  music->SetSoundMute(false);
  music->PlaySound(SoundName::Fuse);
  ASSERT_EQ(Played().size(), before + 1);
  EXPECT_FLOAT_EQ(Played().back().volume, 0.9f);
}

// The generated audio: every clip decodes as 16-bit mono WAV, stays below full scale, and
// the music loops without a jump at the seam.
TEST(GeneratedAudioTest, ClipsDecodeStayBelowFullScaleAndLoopSmoothly) {
  const auto root = testing_support::BuiltCatalog() / "Music";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 44u) << entry.path();
    ASSERT_EQ(std::string(bytes.data(), 4), "RIFF") << entry.path();
    ASSERT_EQ(std::string(bytes.data() + 8, 4), "WAVE") << entry.path();
    const auto* samples = reinterpret_cast<const int16_t*>(bytes.data() + 44);
    const size_t n = (bytes.size() - 44) / 2;
    int peak = 0;
    for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(samples[i])));
    EXPECT_LT(peak, 32000) << entry.path() << " clips";
    EXPECT_GT(peak, 3000) << entry.path() << " is nearly silent";
    if (entry.path().parent_path().filename() == "BGM") {
      // Across the seam the step is no larger than a usual step inside the loop.
      double usual = 0;
      for (size_t i = 1; i < n; ++i) usual += std::abs(samples[i] - samples[i - 1]);
      usual /= double(n - 1);
      EXPECT_LT(std::abs(samples[0] - samples[n - 1]), 4 * usual + 50) << entry.path();
    }
    ++files;
  }
  EXPECT_GT(files, 40);
}

}  // namespace

namespace {

// A missing picture or sound is one error line naming it; play goes on without it.
TEST_F(MusicTest, AMissingSoundOrPictureIsOneErrorLine) {
  engine::LogCapture log;
  music->PlaySound(std::string("NoSuchSound"));
  music->PlaySound(std::string("NoSuchSound"));
  EXPECT_EQ(log.CountContaining("missing sound 'NoSuchSound'"), 1);
  EXPECT_EQ(AtlasStation::Instance().CachedSprite(eBundle::PropsAtlas, "NoSuchPicture"), nullptr);
  EXPECT_EQ(AtlasStation::Instance().CachedSprite(eBundle::PropsAtlas, "NoSuchPicture"), nullptr);
  EXPECT_EQ(log.CountContaining("missing picture 'NoSuchPicture'"), 1);
  EXPECT_EQ(log.Errors().size(), 2u) << log.Errors().front();
}

}  // namespace
