/*
 * Opens SDL_ttf faces from font bytes in memory and keeps one per pixel size until the font is
 * destroyed. Glyph answers are cached per character, and FontFor walks the fallback chain using
 * them. Faces can be opened only while the library is initialised, which FontLibrary sees to.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

FontLibrary::FontLibrary() {
  if (TTF_Init() != 0) Log::Error(std::string("cannot start the font library: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() { TTF_Quit(); }

// The pointer is copied into owner_, not moved, because data_ and size_ still read it afterwards.
FontAsset::FontAsset(std::string name, std::shared_ptr<const std::vector<unsigned char>> bytes, int faceIndex)
    : name_(std::move(name)),
      owner_(bytes),
      data_(bytes ? bytes->data() : nullptr),
      size_(bytes ? bytes->size() : 0),
      faceIndex_(faceIndex) {}

FontAsset::FontAsset(std::string name, const unsigned char* data, size_t size, std::shared_ptr<const void> owner,
                     int faceIndex)
    : name_(std::move(name)), owner_(std::move(owner)), data_(data), size_(size), faceIndex_(faceIndex) {}

FontAsset::~FontAsset() {
  // Once the library has shut down, its faces must not be passed to TTF_CloseFont.
  if (TTF_WasInit())
    for (auto& [size, face] : faces_) TTF_CloseFont(static_cast<TTF_Font*>(face));
}

void* FontAsset::Face(int pixelSize) {
  if (invalid_ || !data_ || size_ == 0) return nullptr;
  if (pixelSize < 1) pixelSize = 1;
  auto it = faces_.find(pixelSize);
  if (it != faces_.end()) return it->second;
  if (!TTF_WasInit()) return nullptr;
  // SDL reads these bytes in place, so owner_ must keep them alive as long as any face is open.
  // The 1 below makes SDL_ttf close the stream, even on failure.
  SDL_RWops* rw = SDL_RWFromConstMem(data_, static_cast<int>(size_));
  TTF_Font* face = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, faceIndex_) : nullptr;
  if (!face) {
    // One failure rules out every size, so the error is logged once.
    invalid_ = true;
    Log::Error("font '" + name_ + "' cannot be read: " + TTF_GetError());
    return nullptr;
  }
  faces_[pixelSize] = face;
  return face;
}

bool FontAsset::IsValid() { return Face(16) != nullptr; }

// Whether a font has a glyph does not depend on the size: any open face answers.
bool FontAsset::HasGlyph(char32_t c) {
  if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
  auto* face = static_cast<TTF_Font*>(faces_.empty() ? Face(16) : faces_.begin()->second);
  const bool has = face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(c)) != 0;
  glyphs_.emplace(c, has);
  return has;
}

FontAsset* FontAsset::FontFor(char32_t c) {
  for (FontAsset* f = this; f; f = f->fallback_.get())
    if (f->HasGlyph(c)) return f;
  return nullptr;
}

bool FontAsset::SetFallback(std::shared_ptr<FontAsset> fallback) {
  // If A falls back to B, giving B the fallback A is refused; FontFor relies on this to reach the
  // end of the chain. A null fallback passes and clears the link.
  for (FontAsset* f = fallback.get(); f; f = f->fallback_.get())
    if (f == this) return false;
  if (fallback_ == fallback) return true;
  fallback_ = std::move(fallback);
  ++version_;
  return true;
}

}  // namespace engine
