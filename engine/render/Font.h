#pragma once
// A TrueType font (or one face of a collection) kept in memory; faces of each pixel size
// are opened on first use. SDL2_ttf never falls back to another font by itself, so a font
// may name a fallback: text layout draws each character the font lacks with the first
// font of the fallback chain that has it.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class FontAsset {
 public:
  FontAsset(std::string name, std::shared_ptr<const std::vector<unsigned char>> bytes, int faceIndex = 0);
  // The font's bytes held elsewhere (a mapped file), kept alive by owner.
  FontAsset(std::string name, const unsigned char* data, size_t size, std::shared_ptr<const void> owner,
            int faceIndex = 0);
  ~FontAsset();
  FontAsset(const FontAsset&) = delete;
  FontAsset& operator=(const FontAsset&) = delete;

  const std::string& Name() const { return name_; }
  int FaceIndex() const { return faceIndex_; }
  // The face at that pixel size (a TTF_Font*), or nullptr when the bytes are no font.
  void* Face(int pixelSize);
  bool IsValid();

  // Whether the font draws the character itself (answers are kept: layout asks often).
  bool HasGlyph(char32_t c);
  // The font that draws c: this one, else the first of the fallback chain that has it;
  // nullptr when none has it.
  FontAsset* FontFor(char32_t c);
  // A fallback that would lead back to this font is refused (false).
  bool SetFallback(std::shared_ptr<FontAsset> fallback);
  FontAsset* Fallback() const { return fallback_.get(); }
  // Changes whenever the fallback changes, so that texts laid out before are laid out again.
  int Version() const { return version_; }
  // True the first time c is reported missing for this font: the error is logged once.
  bool FirstReportOfMissing(char32_t c) { return reportedMissing_.insert(c).second; }

 private:
  std::string name_;
  std::shared_ptr<const void> owner_;  // what holds the bytes
  const unsigned char* data_ = nullptr;
  size_t size_ = 0;
  int faceIndex_;
  std::map<int, void*> faces_;
  bool invalid_ = false;
  std::shared_ptr<FontAsset> fallback_;
  int version_ = 0;
  std::unordered_map<char32_t, bool> glyphs_;
  std::unordered_set<char32_t> reportedMissing_;
};

// SDL2_ttf's library state, counted: the engine holds one while it lives.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
};

}  // namespace engine
