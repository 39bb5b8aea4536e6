/*
 * Maps a bundle of the asset catalog to two fixed texts: the name it goes by and the folder its
 * files lie in. Both functions are plain switches without state, so the order of calls does not
 * matter, and what they return are literals that live as long as the program.
 */
#include "game/resources/eBundle.h"

namespace game {

const char* BundleName(eBundle b) {
  switch (b) {
    case eBundle::Game: return "Game";
    case eBundle::UI: return "UI";
    case eBundle::Element: return "Element";
    case eBundle::Particle: return "Particle";
    case eBundle::Background: return "Background";
    case eBundle::BirdSpriteAtlas: return "BirdSpriteAtlas";
    case eBundle::BackgroundIconAtlas: return "BackgroundIconAtlas";
    case eBundle::PropsAtlas: return "PropsAtlas";
    case eBundle::PhotoAtlas: return "PhotoAtlas";
    case eBundle::Table: return "Table";
    case eBundle::DataAsset: return "DataAsset";
    case eBundle::BGM: return "BGM";
    case eBundle::Sound: return "Sound";
    case eBundle::Font: return "Font";
    case eBundle::RichTextFont: return "RichTextFont";
    case eBundle::Tutorial: return "Tutorial";
    case eBundle::BoxAnimate: return "BoxAnimate";
    case eBundle::BirdAnimate: return "BirdAnimate";
    case eBundle::BirdFlyAnimate: return "BirdFlyAnimate";
  }
  // Reached only by a value that is no enumerator, such as 6, which the enum skips; the caller
  // still gets a text, not null.
  return "";
}

const char* BundleFolder(eBundle b) {
  switch (b) {
    case eBundle::Game: return "Template/Game/";
    case eBundle::UI: return "Template/UI/";
    case eBundle::Element: return "Template/Element/";
    case eBundle::Particle: return "Template/Particle/";
    case eBundle::Background: return "Template/Background/";
    // The atlas bundles share one folder, so a folder cannot be traced back to one bundle, and
    // files in them need different names.
    case eBundle::BirdSpriteAtlas:
    case eBundle::BackgroundIconAtlas:
    case eBundle::PropsAtlas:
    case eBundle::PhotoAtlas: return "Atlas/";
    case eBundle::Table: return "Table/";
    case eBundle::DataAsset: return "DataAsset/";
    case eBundle::BGM: return "Music/BGM/";
    case eBundle::Sound: return "Music/Sound/";
    case eBundle::Font: return "Font/";
    case eBundle::RichTextFont: return "RichTextFont/";
    case eBundle::Tutorial: return "Animate/Tutorial/";
    case eBundle::BoxAnimate: return "Animate/Box/";
    case eBundle::BirdAnimate: return "Animate/Bird/";
    case eBundle::BirdFlyAnimate: return "Animate/BirdFly/";
  }
  return "";
}

}  // namespace game
