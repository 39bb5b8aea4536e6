#pragma once
// Lays out a (rich) text: lines break where the Unicode line-breaking rules allow
// (LineBreaks: Latin at spaces, Chinese and Japanese between characters but never before
// a closing mark or after an opening one), "\n" breaks a line. Characters the style's
// font lacks are drawn with its fallback fonts; one that no font has is reported once. Units are the text's own pixels
// (the font size is in them); y runs down from the top of the block. Rasterizes each run
// of one style and font into a texture when the backend wants pixels. The result is kept
// until the text changes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
  std::shared_ptr<FontAsset> font;
  float size = 36;
  Color color = Color::White();
  float maxWidth = 0;  // 0: no wrapping
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool richText = true;
  float lineSpacing = 1.0f;
  std::shared_ptr<const SpriteAtlas> sprites;

  bool operator==(const TextStyle&) const = default;
};

struct TextPiece {
  std::shared_ptr<Texture> texture;      // a rasterized run, or null
  std::shared_ptr<const Sprite> sprite;  // an inline sprite, or null
  std::string text;                      // what the run says (for tests and dumps)
  const FontAsset* font = nullptr;       // the font of a run: the style's font or a fallback
  RectF rect;                            // in layout units, y down
  Color color;
};

class TextLayout {
 public:
  // Lays out again only when the text, the style or the font's fallbacks differ from the
  // last call.
  void Update(std::string_view text, const TextStyle& style, IRenderBackend& backend);
  const std::vector<TextPiece>& Pieces() const { return pieces_; }
  Vec2 Size() const { return size_; }
  int LineCount() const { return lines_; }
  // What line `line` (from 0) says, its runs joined; inline sprites say nothing.
  std::string LineText(int line) const;

 private:
  void Build(IRenderBackend& backend);

  std::string text_;
  TextStyle style_;
  int fontVersion_ = 0;
  bool built_ = false;
  std::vector<TextPiece> pieces_;
  std::vector<size_t> lineFirstPiece_;  // one entry a line, then the end of the last
  Vec2 size_;
  int lines_ = 0;
};

// Decodes one UTF-8 code point at text[i], advancing i; invalid bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& i);

}  // namespace engine
