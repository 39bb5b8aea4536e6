#pragma once
// Opens this game's page in the platform's app store (the rating prompt and the options'
// rate button). The page is named by the package identifier of the settings.
namespace game {

bool OpenStorePage();

}  // namespace game
