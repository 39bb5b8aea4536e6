#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

bool DecodeImage(const void* data, size_t size, PixelImage& out, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    error = IMG_GetError();
    return false;
  }
  const bool ok = CopySurface(loaded, out);
  SDL_FreeSurface(loaded);
  if (!ok) error = SDL_GetError();
  return ok;
}

bool CopySurface(void* surface, PixelImage& out) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(static_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ABGR8888, 0);
  if (!rgba) return false;
  out = PixelImage(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                size_t(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

bool SavePng(const PixelImage& image, const std::string& path, std::string& error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  const int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
