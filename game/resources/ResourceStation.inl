// Template members of ResourceStation (included by its header).
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/sched/Promise.h"

namespace game {

namespace detail {
// Nothing is logged here: the load that fails reports the reason once.
std::shared_ptr<engine::AnimationCurve> ParseCurve(const std::string& text, std::string& error);
std::vector<std::string> AssetExtensions(std::type_index type);
}  // namespace detail

template <class T>
std::shared_ptr<T> ResourceStation::Cached(const std::string& key, bool logMissing) const {
  auto it = assets.find(key);
  if (it == assets.end()) {
    if (logMissing) engine::Log::Error(engine::Format("key = {0}  is NOT EXIST!!!", key));
    return nullptr;
  }
  if (it->second.type != std::type_index(typeid(T))) return nullptr;  // another type: as missing, no log
  return std::static_pointer_cast<T>(it->second.asset);
}

template <class T>
engine::Async<std::shared_ptr<T>> ResourceStation::LoadFromCatalog(std::string address) {
  engine::Engine& e = *engine::Engine::Current();
  if constexpr (std::is_same_v<T, std::string>) {
    co_return std::make_shared<std::string>(co_await e.assets.LoadText(address));
  } else if constexpr (std::is_same_v<T, engine::SpriteAtlas>) {
    const std::string stem = address.substr(0, address.rfind('.'));
    const std::string raw = stem + sFileExtension::Rgba;
    const std::string image = e.assets.Exists(raw) ? raw : stem + sFileExtension::Png;
    co_return co_await e.assets.LoadAtlas(address, image, e.render.Backend());
  } else if constexpr (std::is_same_v<T, engine::FontAsset>) {
    co_return co_await e.assets.LoadFont(address, 0);
  } else if constexpr (std::is_same_v<T, engine::AudioClip>) {
    co_return co_await e.assets.LoadAudio(address, e.Audio());
  } else if constexpr (std::is_same_v<T, engine::AnimationCurve>) {
    const std::string text = co_await e.assets.LoadText(address);
    std::string error;
    auto curve = detail::ParseCurve(text, error);
    if (!curve) co_await engine::Fail{"cannot read the curve " + address + ": " + error};
    co_return curve;
  } else {
    static_assert(sizeof(T) == 0, "no loader for this asset type");
  }
}

template <class T>
engine::Async<std::shared_ptr<T>> ResourceStation::LoadAsset(eBundle bundle, std::string fileName,
                                                             std::string extension) {
  const std::string key = Key(bundle, fileName);
  if (auto cached = Cached<T>(key)) co_return cached;
  auto loaded = co_await LoadFromCatalog<T>(Address(bundle, fileName, extension));
  if (!assets.count(key)) Store(key, typeid(T), loaded);
  co_return loaded;
}

template <class T>
engine::Async<std::vector<std::shared_ptr<T>>> ResourceStation::LoadAssets(eBundle bundle,
                                                                           std::vector<std::string> fileNames,
                                                                           std::vector<std::string> extensions) {
  std::vector<std::shared_ptr<T>> out;
  for (size_t i = 0; i < fileNames.size(); ++i)
    out.push_back(
        co_await LoadAsset<T>(bundle, fileNames[i], i < extensions.size() ? extensions[i] : extensions.back()));
  co_return out;
}

template <class T>
engine::Async<T*> ResourceStation::Load(eBundle bundle, std::string name, engine::SceneObject* parent) {
  engine::SceneObject* o = co_await LoadSceneObject(bundle, name, parent);
  T* component = o->GetComponentInChildren<T>(true);
  if (!component) co_await engine::Fail{"template '" + name + "' has no component of the requested type"};
  co_return component;
}

template <class T>
engine::Async<T*> ResourceStation::Load(eBundle bundle, std::string name, engine::SceneObject* parent,
                                        engine::Vec3 position, float rotation) {
  engine::SceneObject* o = co_await LoadSceneObject(bundle, name, parent);
  o->SetLocalPosition(position);
  o->SetLocalRotation(rotation);
  T* component = o->GetComponentInChildren<T>(true);
  if (!component) co_await engine::Fail{"template '" + name + "' has no component of the requested type"};
  co_return component;
}

template <class T>
engine::Async<T*> ResourceStation::LoadJson() {
  const std::string name = T::kName;
  if (auto it = tables.find(name); it != tables.end()) co_return static_cast<T*>(it->second.get());
  std::shared_ptr<std::string> text = Cached<std::string>(Key(eBundle::Table, name), false);
  if (!text) text = co_await LoadFromCatalog<std::string>(Address(eBundle::Table, name, sFileExtension::Json));
  auto table = std::make_unique<T>(*text, name);
  if (!table->Ok()) co_await engine::Fail{table->Error()};
  // Another request may have registered the table meanwhile: the first one stays.
  auto [it, added] = tables.emplace(name, std::move(table));
  co_return static_cast<T*>(it->second.get());
}

template <class T>
engine::Async<void> ResourceStation::PreloadAssets(eBundle bundle) {
  engine::Engine& e = *engine::Engine::Current();
  const auto extensions = detail::AssetExtensions(typeid(T));
  std::vector<std::pair<std::string, engine::Async<std::shared_ptr<T>>>> loads;
  for (const std::string& address : e.assets.List(BundleFolder(bundle))) {
    const std::filesystem::path path(address);
    if (std::find(extensions.begin(), extensions.end(), path.extension().string()) == extensions.end()) continue;
    // The atlas bundles share one folder; each bundle's atlas is the one named after it.
    if (typeid(T) == typeid(engine::SpriteAtlas) && path.stem().string() != BundleName(bundle)) continue;
    loads.emplace_back(path.stem().string(), LoadFromCatalog<T>(address));
  }
  // All reads run at once; each is cached as it arrives, keeping keys already there.
  for (auto& [name, load] : loads) {
    // An item that fails to load is logged by the catalog and left out.
    std::optional<std::shared_ptr<T>> asset = co_await engine::Try(load);
    const std::string key = Key(bundle, name);
    if (asset && !assets.count(key)) Store(key, typeid(T), *asset);
  }
}

}  // namespace game
