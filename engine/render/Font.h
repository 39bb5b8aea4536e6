#pragma once
// A TrueType font (or one face of a collection) kept in memory; faces of each pixel size
// are opened on first use. SDL2_ttf never falls back to another font, so callers choose
// the font that covers their script.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontAsset {
 public:
  FontAsset(std::string name, std::shared_ptr<const std::vector<unsigned char>> bytes, int faceIndex = 0);
  ~FontAsset();
  FontAsset(const FontAsset&) = delete;
  FontAsset& operator=(const FontAsset&) = delete;

  const std::string& Name() const { return name_; }
  int FaceIndex() const { return faceIndex_; }
  // The face at that pixel size (a TTF_Font*), or nullptr when the bytes are no font.
  void* Face(int pixelSize);
  bool IsValid();

 private:
  std::string name_;
  std::shared_ptr<const std::vector<unsigned char>> bytes_;
  int faceIndex_;
  std::map<int, void*> faces_;
  bool invalid_ = false;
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
