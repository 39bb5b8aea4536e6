#pragma once
// The window's icon (title bar, task switcher, dock) from a picture in the asset catalog.
#include <filesystem>
#include <string>

struct SDL_Window;

namespace engine {

// Reads the PNG at `path` and shows it as the window's icon. False, with a message naming
// the file, when it cannot be read or is no picture; the window keeps the system's icon.
bool SetWindowIcon(SDL_Window* window, const std::filesystem::path& path, std::string& error);

}  // namespace engine
