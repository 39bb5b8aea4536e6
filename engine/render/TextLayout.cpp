#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/LineBreaks.h"
#include "engine/render/RichText.h"

namespace engine {

char32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char n = byte(i + size_t(k));
    if ((n >> 6) != 0x2) {
      i += size_t(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (n & 0x3F);
  }
  i += size_t(extra) + 1;
  return cp;
}

namespace {

struct Token {
  std::string text;  // empty for a sprite or a line break
  int span;
  FontAsset* font;  // the font that draws the token: the style's font or one of its fallbacks
  float width = 0;
  bool space = false;
  bool newline = false;
  int sprite = -1;
  bool breakBefore = false;  // a line may begin here (never inside a word that changes font)
};

std::string CodePointName(char32_t c, std::string_view bytes) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
  return std::string(hex) + " '" + std::string(bytes) + "'";
}

// The font of the chain that draws c. A character no font of the chain has is drawn with
// the style's font (as its missing-glyph box) and reported once per font.
FontAsset* FontForCharacter(FontAsset* font, char32_t c, std::string_view bytes) {
  if (!font || c < 0x20 || !font->IsValid()) return font;
  if (FontAsset* f = font->FontFor(c)) return f;
  if (font->FirstReportOfMissing(c)) {
    std::string chain = "'" + font->Name() + "'";
    for (const FontAsset* f = font->Fallback(); f; f = f->Fallback()) chain += ", '" + f->Name() + "'";
    Log::Error("no font has the character " + CodePointName(c, bytes) + " (fonts " + chain + ")");
  }
  return font;
}

// Inline sprites take part in line breaking as the object replacement character.
constexpr std::string_view kObjectReplacement = "\xEF\xBF\xBC";

void Tokenize(const std::vector<RichSpan>& spans, FontAsset* font, std::vector<Token>& out) {
  // The break opportunities come from the whole text: a rule may reach across spans.
  std::string whole;
  std::vector<size_t> spanStart;
  for (const RichSpan& span : spans) {
    spanStart.push_back(whole.size());
    whole += span.sprite >= 0 ? kObjectReplacement : std::string_view(span.text);
  }
  LineBreaks breaks;
  breaks.Find(whole);
  for (int si = 0; si < static_cast<int>(spans.size()); ++si) {
    const RichSpan& span = spans[size_t(si)];
    const size_t offset = spanStart[size_t(si)];
    if (span.sprite >= 0) {
      out.push_back({"", si, font, 0, false, false, span.sprite, breaks.AllowedBefore(offset)});
      continue;
    }
    // A word runs from one break opportunity to the next, in one font.
    std::string word;
    FontAsset* wordFont = font;
    bool wordBreaks = false;
    const auto endWord = [&] {
      if (!word.empty()) out.push_back({word, si, wordFont, 0, false, false, -1, wordBreaks});
      word.clear();
    };
    const std::string& t = span.text;
    for (size_t i = 0; i < t.size();) {
      const size_t start = i;
      const char32_t cp = NextCodePoint(t, i);
      const std::string_view bytes = std::string_view(t).substr(start, i - start);
      if (cp == '\n') {
        endWord();
        out.push_back({"", si, font, 0, false, true});
      } else if (cp == ' ') {
        endWord();
        out.push_back({" ", si, font, 0, true});
      } else {
        FontAsset* f = FontForCharacter(font, cp, bytes);
        const bool canBreak = breaks.AllowedBefore(offset + start);
        if (canBreak || f != wordFont) endWord();
        if (word.empty()) wordBreaks = canBreak;
        wordFont = f;
        word += bytes;
      }
    }
    endWord();
  }
}

// The fallbacks of a font may be set after a text was laid out with it.
int ChainVersion(const FontAsset* font) {
  int v = 0;
  for (; font; font = font->Fallback()) v += font->Version() + 1;
  return v;
}

TTF_Font* FaceFor(FontAsset* font, float size) {
  return font ? static_cast<TTF_Font*>(font->Face(static_cast<int>(std::lround(size)))) : nullptr;
}

float Measure(TTF_Font* face, const std::string& text) {
  int w = 0, h = 0;
  if (face && !text.empty()) TTF_SizeUTF8(face, text.c_str(), &w, &h);
  return float(w);
}

std::shared_ptr<Texture> Rasterize(TTF_Font* face, const std::string& text, IRenderBackend& backend) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  PixelImage image;
  const bool ok = CopySurface(s, image);
  SDL_FreeSurface(s);
  return ok ? backend.CreateTexture(image) : nullptr;
}

}  // namespace

void TextLayout::Update(std::string_view text, const TextStyle& style, IRenderBackend& backend) {
  const int fontVersion = ChainVersion(style.font.get());
  if (built_ && text == text_ && style == style_ && fontVersion == fontVersion_) return;
  text_.assign(text);
  style_ = style;
  fontVersion_ = fontVersion;
  built_ = true;
  Build(backend);
}

std::string TextLayout::LineText(int line) const {
  std::string out;
  if (line < 0 || size_t(line) + 1 >= lineFirstPiece_.size()) return out;
  for (size_t k = lineFirstPiece_[size_t(line)]; k < lineFirstPiece_[size_t(line) + 1]; ++k) out += pieces_[k].text;
  return out;
}

void TextLayout::Build(IRenderBackend& backend) {
  pieces_.clear();
  lineFirstPiece_.clear();
  size_ = {};
  lines_ = 0;
  FontAsset* font = style_.font.get();
  const std::vector<RichSpan> spans = ParseRichText(text_, style_.color, style_.size, style_.richText);
  std::vector<Token> tokens;
  Tokenize(spans, font, tokens);
  if (tokens.empty()) return;

  for (Token& t : tokens) {
    const RichSpan& span = spans[size_t(t.span)];
    if (t.sprite >= 0)
      t.width = span.size;  // inline sprites are as wide as the text is high
    else if (!t.newline)
      t.width = Measure(FaceFor(t.font, span.size), t.text);
  }

  // Greedy line breaking: a line that would grow too wide breaks at its last break
  // opportunity; a word wider than the line stays whole.
  struct Line {
    size_t begin, end;
    float width, ascent, height;
  };
  std::vector<Line> lines;
  size_t begin = 0;
  float width = 0;  // of the tokens from begin
  const auto close = [&](size_t end) {
    // Trailing spaces do not count towards the width of a line.
    size_t last = end;
    while (last > begin && tokens[last - 1].space) --last;
    float w = 0, ascent = 0, height = 0;
    for (size_t k = begin; k < end; ++k) {
      if (k < last) w += tokens[k].width;
      const float size = spans[size_t(tokens[k].span)].size;
      TTF_Font* face = FaceFor(tokens[k].font, size);
      ascent = std::max(ascent, face ? float(TTF_FontAscent(face)) : size * 0.8f);
      height = std::max(height, face ? float(TTF_FontLineSkip(face)) : size * 1.2f);
    }
    if (height == 0) {
      TTF_Font* face = FaceFor(font, style_.size);
      ascent = face ? float(TTF_FontAscent(face)) : style_.size * 0.8f;
      height = face ? float(TTF_FontLineSkip(face)) : style_.size * 1.2f;
    }
    lines.push_back({begin, last, w, ascent, height * style_.lineSpacing});
  };
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.newline) {
      close(i);
      begin = i + 1;
      width = 0;
      continue;
    }
    if (t.space && i == begin && !lines.empty()) {  // no leading space after a wrap
      begin = i + 1;
      continue;
    }
    if (style_.maxWidth > 0 && width + t.width > style_.maxWidth && i > begin && !t.space) {
      size_t at = i;
      while (at > begin && !tokens[at].breakBefore) --at;
      if (at > begin) {
        close(at);
        begin = at;
        width = 0;
        for (size_t k = at; k < i; ++k) width += tokens[k].width;
      }
    }
    width += t.width;
  }
  close(tokens.size());

  float y = 0;
  std::vector<size_t>& firstPiece = lineFirstPiece_;
  for (const Line& line : lines) {
    size_.x = std::max(size_.x, line.width);
    firstPiece.push_back(pieces_.size());
    float x = 0;
    pieces_.reserve(pieces_.size() + (line.end - line.begin));
    size_t k = line.begin;
    while (k < line.end) {
      const Token& t = tokens[k];
      const RichSpan& span = spans[size_t(t.span)];
      if (t.sprite >= 0) {
        TextPiece p;
        p.sprite = style_.sprites ? style_.sprites->At(size_t(t.sprite)) : nullptr;
        p.rect = {x, y + line.ascent - span.size * 0.85f, span.size, span.size};
        p.color = Color::White() * Color{1, 1, 1, span.color.a};
        if (p.sprite) pieces_.push_back(p);
        x += t.width;
        ++k;
        continue;
      }
      // Join the tokens of one style and one font into a run.
      std::string run;
      float runWidth = 0;
      size_t j = k;
      while (j < line.end && tokens[j].sprite < 0 && tokens[j].span == t.span && tokens[j].font == t.font) {
        run += tokens[j].text;
        runWidth += tokens[j].width;
        ++j;
      }
      TTF_Font* face = FaceFor(t.font, span.size);
      TextPiece p;
      p.text = run;
      p.font = t.font;
      p.color = span.color;
      const float ascent = face ? float(TTF_FontAscent(face)) : span.size * 0.8f;
      const float height = face ? float(TTF_FontHeight(face)) : span.size;
      p.rect = {x, y + line.ascent - ascent, runWidth, height};
      if (face && backend.WantsPixels()) {
        p.texture = Rasterize(face, run, backend);
        if (p.texture) p.rect.w = float(p.texture->Width()), p.rect.h = float(p.texture->Height());
      }
      pieces_.push_back(std::move(p));
      x += runWidth;
      k = j;
    }
    y += line.height;
  }
  size_.y = y;
  lines_ = static_cast<int>(lines.size());
  // Shift each line for its alignment within the widest line.
  firstPiece.push_back(pieces_.size());
  for (size_t l = 0; l < lines.size(); ++l) {
    const float shift = style_.align == TextAlign::Left     ? 0
                        : style_.align == TextAlign::Center ? (size_.x - lines[l].width) * 0.5f
                                                            : size_.x - lines[l].width;
    for (size_t k = firstPiece[l]; k < firstPiece[l + 1]; ++k) pieces_[k].rect.x += shift;
  }
}

}  // namespace engine
