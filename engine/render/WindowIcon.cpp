/*
 * Decodes a picture file, wraps its pixels in a short-lived SDL surface and gives that to the
 * window; each failing step fills error and returns before the window is touched.
 */
#include "engine/render/WindowIcon.h"

#include <SDL.h>

#include "engine/render/PixelImage.h"
#include "engine/storage/Files.h"

namespace engine {

bool SetWindowIcon(SDL_Window* window, const std::filesystem::path& path, std::string& error) {
  const std::optional<std::string> file = ReadWholeFile(path);
  if (!file) {
    error = "cannot read the window's icon " + path.string();
    return false;
  }
  // The surface made below points into these pixels without copying them, so icon has to outlive
  // it.
  PixelImage icon;
  std::string why;
  if (!DecodeImage(file->data(), file->size(), icon, why)) {
    error = "the window's icon " + path.string() + " is no picture: " + why;
    return false;
  }
  // SDL copies the pixels into the window, so the surface may go at once.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    error = std::string("cannot make the window's icon: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace engine
