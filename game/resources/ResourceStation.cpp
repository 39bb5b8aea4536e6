/*
 * Turns a bundle and a name into a cache key or a catalog address, and fills the template and
 * asset caches from the catalog. Single loads look in the cache first and read the file on a miss;
 * the template preload reads a whole bundle ahead under the same keys. Whatever touches the
 * catalog needs a current engine, which is dereferenced unchecked.
 */
#include "game/resources/ResourceStation.h"

#include <nlohmann/json.hpp>

namespace game {

namespace detail {

std::shared_ptr<engine::AnimationCurve> ParseCurve(const std::string& text, std::string& error) {
  auto curve = std::make_shared<engine::AnimationCurve>();
  return engine::AnimationCurve::Parse(text, *curve, error) ? curve : nullptr;
}

// A type not listed here gets an empty list, so a new asset type needs its own line.
std::vector<std::string> AssetExtensions(std::type_index type) {
  if (type == typeid(std::string)) return {".json", ".txt"};
  if (type == typeid(engine::SpriteAtlas)) return {sFileExtension::Atlas};
  if (type == typeid(engine::FontAsset)) return {".ttf", ".ttc", ".otf"};
  if (type == typeid(engine::AudioClip)) return {".wav", ".mp3", ".ogg"};
  if (type == typeid(engine::AnimationCurve)) return {sFileExtension::Asset};
  return {};
}

}  // namespace detail

std::string ResourceStation::Key(eBundle bundle, std::string_view fileName) {
  return engine::Format("{0}_{1}", BundleName(bundle), fileName);
}

// Nothing is put between the parts: the folder must end in its own slash and the extension must
// begin with its dot.
std::string ResourceStation::Address(eBundle bundle, std::string_view fileName, std::string_view extension) {
  return engine::Format("{0}{1}{2}", BundleFolder(bundle), fileName, extension);
}

// Replaces an entry already under the key; callers that want the first one to stay must look
// before storing, as LoadFont does.
void ResourceStation::Store(const std::string& key, std::type_index type, std::shared_ptr<void> asset) {
  assets.insert_or_assign(key, CachedAsset{type, std::move(asset)});
}

namespace {

engine::Async<std::shared_ptr<TemplateAsset>> ReadTemplate(std::string address, std::string name) {
  const std::string text = co_await engine::Engine::Current()->assets.LoadText(address);
  // With exceptions off, malformed JSON gives a discarded value that is no object, so it ends as
  // nullptr like a file without a builder.
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  auto t = std::make_shared<TemplateAsset>();
  t->name = name;
  if (doc.is_object() && doc.contains("builder") && doc["builder"].is_string()) t->builder = doc["builder"];
  // A file that names no builder is no object template: cached as an empty entry.
  co_return t->builder.empty() ? nullptr : t;
}

}  // namespace

engine::Async<std::shared_ptr<TemplateAsset>> ResourceStation::LoadTemplate(eBundle bundle, std::string name) {
  const std::string key = Key(bundle, name);
  // An empty entry left by the preload is no hit: the file is read again and the request fails
  // with its address.
  if (auto it = templates.find(key); it != templates.end() && it->second) co_return it->second;
  auto t = co_await ReadTemplate(Address(bundle, name, sFileExtension::Prefab), name);
  if (!t) co_await engine::Fail{"'" + Address(bundle, name, sFileExtension::Prefab) + "' is no object template"};
  templates.try_emplace(key, t);
  co_return t;
}

engine::Async<engine::SceneObject*> ResourceStation::LoadSceneObject(eBundle bundle, std::string name,
                                                                     engine::SceneObject* parent) {
  auto t = co_await LoadTemplate(bundle, name);
  engine::Engine& e = *engine::Engine::Current();
  // Asked first, so that a template naming no known builder is reported once.
  if (!e.templates.Has(t->builder))
    co_await engine::Fail{"template '" + name + "' names an unknown builder '" + t->builder + "'"};
  std::unique_ptr<engine::SceneObject> made = e.templates.Build(t->builder);
  co_return e.scenes.Instantiate(std::move(made), parent);
}

engine::Async<std::shared_ptr<engine::FontAsset>> ResourceStation::LoadFont(std::string fileName, int face) {
  // Face 0 uses the plain key and any other face adds a suffix, so face 2 of a font is kept under
  // the plain key plus "#2".
  const std::string key = Key(eBundle::Font, fileName) + (face ? "#" + std::to_string(face) : "");
  if (auto cached = Cached<engine::FontAsset>(key, false)) co_return cached;
  engine::Engine& e = *engine::Engine::Current();
  auto font = co_await e.assets.LoadFont(Address(eBundle::Font, fileName, sFileExtension::Ttf), face);
  // Another request may have stored this face during the wait; that entry stays, and this caller
  // still gets the font it loaded.
  if (!assets.count(key)) Store(key, typeid(engine::FontAsset), font);
  co_return font;
}

engine::Async<void> ResourceStation::PreloadTemplates(eBundle bundle) {
  engine::Engine& e = *engine::Engine::Current();
  std::vector<std::pair<std::string, engine::Async<std::shared_ptr<TemplateAsset>>>> loads;
  for (const std::string& address : e.assets.List(BundleFolder(bundle))) {
    const std::filesystem::path path(address);
    if (path.extension() != sFileExtension::Prefab) continue;
    loads.emplace_back(path.stem().string(), ReadTemplate(address, path.stem().string()));
  }
  for (auto& [name, load] : loads) {
    // A failed read leaves the optional empty and stores nothing, so a later LoadTemplate tries
    // the file again. A file without a builder gives a filled optional holding nullptr, which is
    // stored. One bad file does not stop the rest.
    std::optional<std::shared_ptr<TemplateAsset>> t = co_await engine::Try(load);
    if (t) templates.try_emplace(Key(bundle, name), *t);
  }
}

bool ResourceStation::CheckCatalog() {
  const engine::Engine& e = *engine::Engine::Current();
  if (e.assets.Problem().empty()) return true;
  GiveUp(e.assets.Problem());
  return false;
}

void ResourceStation::GiveUp(std::string_view why) {
  engine::Engine& e = *engine::Engine::Current();
  e.lifecycle.Fail("the asset catalog '" + e.assets.Root().string() + "' " + std::string(why) +
                   ": the game cannot start");
}

bool ResourceStation::Check() const {
  // Empty template entries count here too, and the number of tables is only logged, never
  // decisive.
  if (!assets.empty() && !templates.empty()) return true;
  engine::Log::Error(engine::Format("preload found nothing to cache: {0} assets, {1} templates, {2} tables",
                                    assets.size(), templates.size(), tables.size()));
  return false;
}

}  // namespace game
