#pragma once
// The bundles of the asset catalog: one folder each, below the catalog root.
#include <string>

namespace game {

enum class eBundle {
  Game = 0,
  UI = 1,
  Element = 2,
  Particle = 3,
  Background = 4,
  BirdSpriteAtlas = 5,
  BackgroundIconAtlas = 7,
  PropsAtlas = 8,
  PhotoAtlas = 9,
  Table = 10,
  DataAsset = 11,
  BGM = 12,
  Sound = 13,
  Font = 14,
  RichTextFont = 15,
  Tutorial = 16,
  BoxAnimate = 17,
  BirdAnimate = 18,
  BirdFlyAnimate = 19,
};

const char* BundleName(eBundle bundle);
// The bundle's folder relative to the catalog root, with a trailing '/'.
const char* BundleFolder(eBundle bundle);

// File extensions passed with requests.
struct sFileExtension {
  static constexpr const char* Prefab = ".prefab";  // object templates: {"builder": "<template key>"}
  static constexpr const char* Json = ".json";      // tables
  static constexpr const char* Atlas = ".atlas";    // sprite rectangles (JSON) beside the picture:
  static constexpr const char* Rgba = ".rgba";      // raw pixels, read at first draw (read at start)
  static constexpr const char* Png = ".png";        // or compressed (read when first needed)
  static constexpr const char* Asset = ".asset";    // data assets (animation curves)
  static constexpr const char* Ttf = ".ttf";
  static constexpr const char* Wav = ".wav";
  static constexpr const char* Mp3 = ".mp3";
};

}  // namespace game
