#pragma once
// Finds every asset of the game by bundle and file name, loads it through the engine's
// catalog, and keeps it: object templates and other assets in two caches keyed
// "{bundle}_{name}", tables in a registry by class name. During play nearly every request
// is answered from a cache within the calling frame.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/sched/Async.h"
#include "game/core/Singleton.h"
#include "game/resources/eBundle.h"
#include "game/tables/ITableBase.h"

namespace game {

// An object template in the catalog: its file names the builder that makes the objects.
struct TemplateAsset {
  std::string name;
  std::string builder;  // a key of the engine's template registry
};

class ResourceStation : public Singleton<ResourceStation> {
 public:
  static void Initialize() { Instance(); }
  static std::string Key(eBundle bundle, std::string_view fileName);
  static std::string BundleFullPath(eBundle bundle) { return BundleFolder(bundle); }
  static std::string Address(eBundle bundle, std::string_view fileName, std::string_view extension);

  // A new instance of a template under parent (nullptr: the active scene).
  engine::Async<engine::SceneObject*> LoadSceneObject(eBundle bundle, std::string name, engine::SceneObject* parent);
  // A new instance, and its component T; at the given position when one is given.
  template <class T>
  engine::Async<T*> Load(eBundle bundle, std::string name, engine::SceneObject* parent);
  template <class T>
  engine::Async<T*> Load(eBundle bundle, std::string name, engine::SceneObject* parent, engine::Vec3 position,
                         float rotation);
  // The template itself (not instantiated).
  engine::Async<std::shared_ptr<TemplateAsset>> LoadTemplate(eBundle bundle, std::string name);

  // A cached asset, or loaded and cached. T: std::string (text), engine::SpriteAtlas,
  // engine::FontAsset, engine::AudioClip, engine::AnimationCurve.
  template <class T>
  engine::Async<std::shared_ptr<T>> LoadAsset(eBundle bundle, std::string fileName, std::string extension);
  template <class T>
  engine::Async<std::vector<std::shared_ptr<T>>> LoadAssets(eBundle bundle, std::vector<std::string> fileNames,
                                                            std::vector<std::string> extensions);
  // A font face of a collection (the CJK fonts), cached per face.
  engine::Async<std::shared_ptr<engine::FontAsset>> LoadFont(std::string fileName, int face);

  // The table T (a TableBase with a static kName), parsed once per process.
  template <class T>
  engine::Async<T*> LoadJson();
  // The table T as the preload parsed it; nullptr, logged, when it is not parsed.
  template <class T>
  T* LoadedTable() const {
    auto it = tables.find(T::kName);
    if (it != tables.end()) return static_cast<T*>(it->second.get());
    engine::Log::Error(std::string("table ") + T::kName + " is not loaded");
    return nullptr;
  }

  // The preloads of one bundle: every template, or every asset of type T, under its folder.
  engine::Async<void> PreloadTemplates(eBundle bundle);
  template <class T>
  engine::Async<void> PreloadAssets(eBundle bundle);
  // True when both caches hold something; otherwise logs the counts.
  bool Check() const;
  // False when the catalog is missing or holds no files, after giving up the start with
  // one error naming the folder: nothing could ever load, so the loading screen would
  // wait for ever.
  static bool CheckCatalog();
  // Gives up the start: the catalog holds nothing the game can use.
  static void GiveUp(std::string_view why);

  size_t TemplateCount() const { return templates.size(); }
  size_t AssetCount() const { return assets.size(); }
  size_t TableCount() const { return tables.size(); }
  bool HasTable(const std::string& name) const { return tables.count(name) > 0; }
  // Direct cache look-up; nullptr (and the "is NOT EXIST" line) when absent.
  template <class T>
  std::shared_ptr<T> Cached(const std::string& key, bool logMissing = true) const;

 private:
  struct CachedAsset {
    std::type_index type;
    std::shared_ptr<void> asset;
  };
  template <class T>
  engine::Async<std::shared_ptr<T>> LoadFromCatalog(std::string address);
  void Store(const std::string& key, std::type_index type, std::shared_ptr<void> asset);

  std::unordered_map<std::string, std::shared_ptr<TemplateAsset>> templates;
  std::unordered_map<std::string, CachedAsset> assets;
  std::unordered_map<std::string, std::unique_ptr<ITableBase>> tables;
};

}  // namespace game

#include "game/resources/ResourceStation.inl"
