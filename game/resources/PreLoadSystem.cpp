#include "game/resources/PreLoadSystem.h"

#include "engine/Engine.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"

namespace game {

void PreLoadSystem::Preload() {
  Preloaded = false;  // a new start: nothing is preloaded yet
  if (engine::Engine* e = engine::Engine::Current()) routine_ = e->scheduler.Start(Run(this));
}

void PreLoadSystem::OnDestroy() {
  if (engine::Engine* e = engine::Engine::Current()) e->scheduler.Cancel(routine_);
}

namespace {

// A table whose file the catalog lacks is not asked for again here (that would cost a
// round trip to the catalog on every attempt); its first reader logs it missing.
template <class T>
engine::Async<void> ParseTable(ResourceStation& rs) {
  if (!rs.Cached<std::string>(ResourceStation::Key(eBundle::Table, T::kName), false)) co_return;
  co_await rs.LoadJson<T>();
}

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

// Every table of the catalog, parsed from the texts just cached: board, bird and HUD code
// reads them synchronously during play (ResourceStation::LoadedTable), so none may wait
// for a first asynchronous request to parse it. A bird bought onto an empty board used
// to find the level colours unparsed and stayed invisible.
template <class... Tables>
engine::Async<void> ParseTables(ResourceStation& rs) {
  std::vector<engine::Async<void>> parses;
  (parses.push_back(ParseTable<Tables>(rs)), ...);
  for (auto& parse : parses) co_await engine::Try(parse);
}

}  // namespace

engine::Async<void> PreLoadSystem::Run(PreLoadSystem* self) {
  ResourceStation& rs = ResourceStation::Instance();
  for (;;) {
    ++self->attempts_;
    // Every bundle at once; the reads run side by side and arrive together.
    std::vector<engine::Async<void>> loads;
    for (eBundle b : {eBundle::Tutorial, eBundle::Game, eBundle::UI, eBundle::Element, eBundle::Particle,
                      eBundle::Background, eBundle::BoxAnimate, eBundle::BirdAnimate, eBundle::BirdFlyAnimate})
      loads.push_back(rs.PreloadTemplates(b));
    loads.push_back(rs.PreloadAssets<std::string>(eBundle::Table));
    for (eBundle b : {eBundle::BirdAnimate, eBundle::BoxAnimate, eBundle::UI, eBundle::Game, eBundle::Tutorial})
      loads.push_back(rs.PreloadAssets<std::string>(b));
    loads.push_back(rs.PreloadAssets<engine::AnimationCurve>(eBundle::DataAsset));
    loads.push_back(rs.PreloadAssets<engine::AudioClip>(eBundle::BGM));
    loads.push_back(rs.PreloadAssets<engine::AudioClip>(eBundle::Sound));
    loads.push_back(rs.PreloadAssets<engine::FontAsset>(eBundle::Font));
    loads.push_back(PreloadAtlases(rs));
    for (auto& load : loads) co_await engine::Try(load);
    co_await ParseTables<BirdTable, ShopTable, ValueTable, CloneTable, ExpTable, LevelColorTable, LocalizationTable>(
        rs);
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
