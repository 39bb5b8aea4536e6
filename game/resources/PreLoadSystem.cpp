#include "game/resources/PreLoadSystem.h"

#include "engine/Engine.h"
#include "game/resources/ResourceStation.h"

namespace game {

void PreLoadSystem::Preload() {
  Preloaded = false;  // a new start: nothing is preloaded yet
  if (engine::Engine* e = engine::Engine::Current()) routine_ = e->scheduler.Start(Run(engine::Ref(*this)));
}

namespace {

// The atlases one after the other: each is a large picture, and decoding them all at once
// would hold every file and every decoded image in memory together. The album's photos
// are loaded when the album first opens, not here.
engine::Async<void> PreloadAtlases(ResourceStation& rs) {
  for (eBundle b :
       {eBundle::PropsAtlas, eBundle::BirdSpriteAtlas, eBundle::BirdAnimate, eBundle::BackgroundIconAtlas}) {
    engine::Async<void> load = rs.PreloadAssets<engine::SpriteAtlas>(b);
    co_await engine::Try(load);
  }
}

}  // namespace

engine::Async<void> PreLoadSystem::Run(engine::Ref<PreLoadSystem> ref) {
  ResourceStation& rs = ResourceStation::Instance();
  for (;;) {
    PreLoadSystem* self = ref.Get();
    if (!self) co_return;
    ++self->attempts_;
    // Every bundle at once; the reads run side by side and arrive together.
    std::vector<engine::Async<void>> loads;
    for (eBundle b : {eBundle::Tutorial, eBundle::Game, eBundle::UI, eBundle::Element, eBundle::Particle,
                      eBundle::Background, eBundle::BoxAnimate, eBundle::BirdAnimate, eBundle::BirdFlyAnimate})
      loads.push_back(rs.PreloadTemplates(b));
    loads.push_back(rs.PreloadAssets<std::string>(eBundle::Table));
    for (eBundle b : {eBundle::BirdAnimate, eBundle::BoxAnimate, eBundle::UI, eBundle::Game, eBundle::Tutorial,
                      eBundle::Background, eBundle::Element})
      loads.push_back(rs.PreloadAssets<std::string>(b));
    loads.push_back(rs.PreloadAssets<engine::AnimationCurve>(eBundle::DataAsset));
    loads.push_back(rs.PreloadAssets<engine::AudioClip>(eBundle::BGM));
    loads.push_back(rs.PreloadAssets<engine::AudioClip>(eBundle::Sound));
    loads.push_back(rs.PreloadAssets<engine::FontAsset>(eBundle::Font));
    // The popups' amounts are rich text in the rich-text font for numbers.
    loads.push_back(rs.PreloadAssets<engine::FontAsset>(eBundle::RichTextFont));
    loads.push_back(PreloadAtlases(rs));
    const TableParse parseTables = self->parseTables;
    for (auto& load : loads) co_await engine::Try(load);
    if (parseTables) co_await parseTables(rs);
    if (!(self = ref.Get())) co_return;
    if (rs.Check()) {
      Preloaded = true;
      co_return;
    }
    // The catalog is read from local files: a second try finds what the first found.
    if (self->attempts_ >= kMaxAttempts) {
      ResourceStation::GiveUp("holds none of the game's assets");
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace game
