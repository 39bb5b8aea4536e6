#include "engine/platform/SdlClipboard.h"

#include <SDL.h>

namespace engine {

bool SdlClipboard::SetText(const std::string& text, std::string& error) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  error = SDL_GetError();
  return false;
}

std::optional<std::string> SdlClipboard::GetText(std::string& error) {
  // SDL answers an empty text both for an empty clipboard and for a failure; only the
  // error text tells them apart.
  SDL_ClearError();
  char* text = SDL_GetClipboardText();
  if (!text) {
    error = SDL_GetError();
    return std::nullopt;
  }
  std::string out(text);
  SDL_free(text);
  if (out.empty() && SDL_GetError()[0] != '\0' && SDL_HasClipboardText() == SDL_TRUE) {
    error = SDL_GetError();
    return std::nullopt;
  }
  return out;
}

}  // namespace engine
