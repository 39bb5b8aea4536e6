#include "engine/platform/ExecutableFolder.h"

#include <SDL.h>

namespace engine {

std::filesystem::path ExecutableFolder() {
  // SDL knows how on every system the game is built for (/proc/self/exe on Linux), and
  // needs no SDL_Init for it.
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path folder = std::filesystem::path(base).lexically_normal();
  SDL_free(base);
  // SDL ends the folder with a separator; without it the path reads as the folder's name.
  if (!folder.has_filename() && folder != folder.root_path()) folder = folder.parent_path();
  return folder;
}

}  // namespace engine
