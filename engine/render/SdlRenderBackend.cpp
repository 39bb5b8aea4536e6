#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

class SdlTexture final : public Texture {
 public:
  SdlTexture(int w, int h, SDL_Texture* t, bool plain, std::shared_ptr<bool> alive)
      : Texture(w, h), texture(t), serial(++made_), plain(plain), alive_(std::move(alive)) {}
  ~SdlTexture() override {
    if (*alive_) SDL_DestroyTexture(texture);
  }
  SDL_Texture* texture;
  // Tells textures apart across frames: an address may be reused by a new texture.
  const uint64_t serial;
  // Every texel opaque white: a quad of it is a solid colour.
  const bool plain;

 private:
  std::shared_ptr<bool> alive_;
  static inline uint64_t made_ = 0;
};

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Only small pictures are looked at: the solid one the renderer draws panels and dims with.
bool IsPlainWhite(const PixelImage& image) {
  constexpr size_t kLargestChecked = size_t(64) * 64 * 4;
  if (image.rgba.empty() || image.rgba.size() > kLargestChecked) return false;
  return std::all_of(image.rgba.begin(), image.rgba.end(), [](uint8_t b) { return b == 255; });
}

// The same rule for pixels filled in place, row by row (a row may be padded to its pitch).
bool IsPlainWhite(const uint8_t* pixels, size_t pitch, Vec2i size) {
  if (size.x <= 0 || size.y <= 0 || size_t(size.x) * size_t(size.y) > size_t(64) * 64) return false;
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* row = pixels + size_t(y) * pitch;
    if (!std::all_of(row, row + size_t(size.x) * 4, [](uint8_t b) { return b == 255; })) return false;
  }
  return true;
}

SDL_Color ToColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The first pixel a triangle's edge at this position covers along its axis. SDL's software
// renderer holds positions to half pixels and fills the pixels whose centres lie inside,
// a centre on the top or left edge counting as inside: on the frame that is the pixel the
// edge falls in (off the frame the pixels are clipped away whatever they are).
int FirstCovered(float edge) { return int(std::floor(edge)); }

// Two triangles (a, b, c) and (a, c, d) that cover an upright rectangle in one colour, the
// picture's corners on its corners: filled with the colour, the pixels are those the
// triangles of an opaque white picture make (the same pixels covered, the same blend).
bool SolidRect(const Vertex* v, int vertexCount, const int* k, SDL_Rect& rect, SDL_Color& color) {
  if (k[3] != k[0] || k[4] != k[2]) return false;
  for (int i : {0, 1, 2, 5})
    if (k[i] < 0 || k[i] >= vertexCount) return false;
  const Vertex* q[4] = {&v[k[0]], &v[k[1]], &v[k[2]], &v[k[5]]};
  // Corners in turn round the rectangle: edges alternate between level and upright.
  const auto level = [](const Vertex& a, const Vertex& b) { return a.position.y == b.position.y && a.uv.y == b.uv.y; };
  const auto upright = [](const Vertex& a, const Vertex& b) {
    return a.position.x == b.position.x && a.uv.x == b.uv.x;
  };
  const bool levelFirst = level(*q[0], *q[1]) && upright(*q[1], *q[2]) && level(*q[2], *q[3]) && upright(*q[3], *q[0]);
  const bool uprightFirst =
      upright(*q[0], *q[1]) && level(*q[1], *q[2]) && upright(*q[2], *q[3]) && level(*q[3], *q[0]);
  if (!levelFirst && !uprightFirst) return false;
  color = ToColor(q[0]->color);
  for (int i = 1; i < 4; ++i)
    if (!SameColor(ToColor(q[i]->color), color)) return false;
  const float x0 = std::min(q[0]->position.x, q[2]->position.x), x1 = std::max(q[0]->position.x, q[2]->position.x);
  const float y0 = std::min(q[0]->position.y, q[2]->position.y), y1 = std::max(q[0]->position.y, q[2]->position.y);
  // Far outside the frame the half-pixel positions would not fit SDL's integers.
  constexpr float kFar = 1 << 20;
  if (std::max(std::abs(x0), std::abs(x1)) > kFar || std::max(std::abs(y0), std::abs(y1)) > kFar) return false;
  rect.x = FirstCovered(x0);
  rect.y = FirstCovered(y0);
  rect.w = FirstCovered(x1) - rect.x;
  rect.h = FirstCovered(y1) - rect.y;
  return true;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<bool>(true)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (software_ && SDL_RenderGetWindow(renderer_)) SDL_AddEventWatch(&SdlRenderBackend::OnWindowEvent, this);
}

// SDL makes a window's surface anew after such events, perhaps where the old one was
// (its address is no proof of its pixels): the next frame is drawn whole.
int SdlRenderBackend::OnWindowEvent(void* backend, SDL_Event* event) {
  auto* self = static_cast<SdlRenderBackend*>(backend);
  if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(SDL_RenderGetWindow(self->renderer_)))
    self->lastDrawn_ = false;
  return 0;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(Vec2i size) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    Log::Error(std::string("cannot create the offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    Log::Error(std::string("cannot create the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  auto backend = std::make_unique<SdlRenderBackend>(r);
  backend->surface_ = surface;
  backend->ownsRenderer_ = true;
  return backend;
}

SdlRenderBackend::~SdlRenderBackend() {
  SDL_DelEventWatch(&SdlRenderBackend::OnWindowEvent, this);
  *alive_ = false;
  if (layer_) SDL_DestroyTexture(layer_);
  if (still_) SDL_DestroyTexture(still_);
  if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> SdlRenderBackend::CreateTexture(const PixelImage& image) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!t) {
    Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
    return std::make_shared<Texture>(image.width, image.height);
  }
  SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return std::make_shared<SdlTexture>(image.width, image.height, t, IsPlainWhite(image), alive_);
}

// A streaming texture lends its own pixels while locked (the software renderer's are the
// surface it draws from), so the writer fills them in place.
std::shared_ptr<Texture> SdlRenderBackend::CreateTextureFilled(Vec2i size, const PixelWriter& write) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
  void* pixels = nullptr;
  int pitch = 0;
  if (!t || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
    Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
    if (t) SDL_DestroyTexture(t);
    return nullptr;
  }
  const bool written = write(static_cast<uint8_t*>(pixels), size_t(pitch));
  const bool plain = written && IsPlainWhite(static_cast<const uint8_t*>(pixels), size_t(pitch), size);
  SDL_UnlockTexture(t);
  if (!written) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return std::make_shared<SdlTexture>(size.x, size.y, t, plain, alive_);
}

Vec2i SdlRenderBackend::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

void SdlRenderBackend::DrawList::Clear() {
  commands.clear();
  vertices.clear();
  indices.clear();
}

namespace {

SDL_Rect ToSdl(const PixelRect& r) { return {r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0}; }

// The whole pixels that a rectangle touches, inside the frame; empty when it is outside.
PixelRect PixelsOf(const RectF& r, Vec2i size) {
  const int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
  const int x1 = std::min(size.x, int(std::ceil(r.x + r.w))), y1 = std::min(size.y, int(std::ceil(r.y + r.h)));
  return {x0, y0, std::max(x0, x1), std::max(y0, y1)};
}

// A clip as SDL is given it: its corner and its size each taken to whole pixels.
PixelRect ClipPixels(const RectF& r) {
  const int x = int(std::floor(r.x)), y = int(std::floor(r.y));
  return {x, y, x + int(std::ceil(r.w)), y + int(std::ceil(r.h))};
}

void Clear(SDL_Renderer* renderer, const SDL_Rect* rect) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer, rect);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace

void SdlRenderBackend::BeginFrame(Color clear) {
  std::swap(frame_, lastFrame_);
  frame_.Clear();
  frame_.clear = clear;
  frame_.size = OutputSize();
  inFrame_ = true;
  clipped_ = false;
}

void SdlRenderBackend::DrawTriangles(const Texture* texture, const Vertex* v, int count, const int* indices,
                                     int indexCount) {
  const auto* t = dynamic_cast<const SdlTexture*>(texture);
  SDL_Texture* sdl = t ? t->texture : nullptr;
  const bool plain = t && t->plain;
  if (!inFrame_) return Submit(sdl, plain, v, count, indices, indexCount);
  Command c{};
  c.kind = Kind::Draw;
  c.texture = t ? t->serial : 0;
  c.sdlTexture = sdl;
  c.plain = plain;
  c.firstVertex = int(frame_.vertices.size());
  c.vertexCount = count;
  c.firstIndex = int(frame_.indices.size());
  c.indexCount = indexCount;
  frame_.commands.push_back(c);
  frame_.vertices.insert(frame_.vertices.end(), v, v + count);
  frame_.indices.insert(frame_.indices.end(), indices, indices + indexCount);
}

void SdlRenderBackend::SetClip(const RectF* rect) {
  if (!inFrame_) {
    if (!rect) return (void)SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect r = ToSdl(ClipPixels(*rect));
    SDL_RenderSetClipRect(renderer_, &r);
    return;
  }
  // Taking away a clip that is not there changes nothing.
  if (!rect && !clipped_) return;
  clipped_ = clipped_ || rect;
  Command c{};
  c.kind = rect ? Kind::Clip : Kind::NoClip;
  if (rect) c.clip = *rect;
  frame_.commands.push_back(c);
}

void SdlRenderBackend::BeginLayer() {
  if (!inFrame_) return;
  Command c{};
  c.kind = Kind::Layer;
  frame_.commands.push_back(c);
}

void SdlRenderBackend::EndLayer(float alpha) {
  if (!inFrame_) return;
  Command c{};
  c.kind = Kind::EndLayer;
  c.alpha = alpha;
  frame_.commands.push_back(c);
}

void SdlRenderBackend::EndFrame() {
  if (inFrame_) {
    inFrame_ = false;
    DrawFrame();
  }
  if (!surface_) SDL_RenderPresent(renderer_);
}

bool SdlRenderBackend::SameDraw(const Command& a, const Command& b) const {
  return a.kind == Kind::Draw && b.kind == Kind::Draw && a.texture == b.texture && a.vertexCount == b.vertexCount &&
         a.indexCount == b.indexCount &&
         std::memcmp(&frame_.vertices[size_t(a.firstVertex)], &lastFrame_.vertices[size_t(b.firstVertex)],
                     sizeof(Vertex) * size_t(a.vertexCount)) == 0 &&
         std::memcmp(&frame_.indices[size_t(a.firstIndex)], &lastFrame_.indices[size_t(b.firstIndex)],
                     sizeof(int) * size_t(a.indexCount)) == 0;
}

// The draws the frame begins with, before any clip or layer, that are the last frame's.
size_t SdlRenderBackend::RepeatedStart() const {
  size_t i = 0;
  while (i < frame_.commands.size() && i < lastFrame_.commands.size() &&
         SameDraw(frame_.commands[i], lastFrame_.commands[i]))
    ++i;
  return i;
}

// Whether the target still holds the last frame as it was drawn: an offscreen surface
// does; a window's surface is made anew when the window changes.
bool SdlRenderBackend::TargetKept() {
  if (!software_) return false;
  if (surface_) return true;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* s = window ? SDL_GetWindowSurface(window) : nullptr;
  const void* pixels = s ? s->pixels : nullptr;
  const bool same = pixels && pixels == targetPixels_;
  targetPixels_ = pixels;
  return same;
}

namespace {

PixelRect Bounds(const Vertex* v, const int* k, int n) {
  Vec2 lo = v[k[0]].position, hi = lo;
  for (int i = 1; i < n; ++i) {
    const Vec2 p = v[k[i]].position;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return PixelsTouched(lo, hi);
}

PixelRect AllBounds(const Vertex* v, int n) {
  if (n <= 0) return {};
  Vec2 lo = v[0].position, hi = lo;
  for (int i = 1; i < n; ++i) {
    lo = {std::min(lo.x, v[i].position.x), std::min(lo.y, v[i].position.y)};
    hi = {std::max(hi.x, v[i].position.x), std::max(hi.y, v[i].position.y)};
  }
  return PixelsTouched(lo, hi);
}

// Where it is drawn, how and from where in the picture.
bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
         a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a && a.uv.x == b.uv.x &&
         a.uv.y == b.uv.y;
}

bool IndicesValid(const int* k, int n, int vertexCount) {
  return std::all_of(k, k + n, [&](int i) { return i >= 0 && i < vertexCount; });
}

}  // namespace

// What changed between two draws in the same place of the frame: the triangles that
// differ, where they were and where they are; a draw of another picture or size, all of it.
void SdlRenderBackend::AddChanges(const Command& a, const Command& b) {
  const Vertex* va = &frame_.vertices[size_t(a.firstVertex)];
  const Vertex* vb = &lastFrame_.vertices[size_t(b.firstVertex)];
  const int* ka = &frame_.indices[size_t(a.firstIndex)];
  const int* kb = &lastFrame_.indices[size_t(b.firstIndex)];
  const bool comparable = a.texture == b.texture && a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
                          a.indexCount % 3 == 0 && IndicesValid(ka, a.indexCount, a.vertexCount) &&
                          IndicesValid(kb, b.indexCount, b.vertexCount);
  if (!comparable) {
    damage_.Add(AllBounds(va, a.vertexCount));
    damage_.Add(AllBounds(vb, b.vertexCount));
    return;
  }
  for (int t = 0; t < a.indexCount; t += 3) {
    bool same = true;
    for (int i = 0; i < 3 && same; ++i) same = ka[t + i] == kb[t + i] && SameVertex(va[ka[t + i]], vb[kb[t + i]]);
    if (same) continue;
    damage_.Add(Bounds(va, ka + t, 3));
    damage_.Add(Bounds(vb, kb + t, 3));
  }
}

// False when the frame has to be drawn whole: nothing kept to draw over, or a change in
// how the frame is put together (a clip, a layer, a draw more or less).
bool SdlRenderBackend::FindDamage(bool sameBase) {
  const bool kept = TargetKept();
  if (!kept || !lastDrawn_ || !sameBase || frame_.commands.size() != lastFrame_.commands.size()) return false;
  for (size_t i = 0; i < frame_.commands.size(); ++i) {
    const Command& a = frame_.commands[i];
    const Command& b = lastFrame_.commands[i];
    if (a.kind != b.kind) return false;
    if (a.kind == Kind::Clip && !(a.clip == b.clip)) return false;
    if (a.kind == Kind::EndLayer && a.alpha != b.alpha) return false;
    if (a.kind == Kind::Draw && !SameDraw(a, b)) AddChanges(a, b);
  }
  // Most of the frame changed: one pass over all of it costs less than many.
  return damage_.Area() * 2 <= long(frame_.size.x) * long(frame_.size.y);
}

void SdlRenderBackend::DrawFrame() {
  const bool sameBase = frame_.clear == lastFrame_.clear && frame_.size == lastFrame_.size;
  const size_t repeated = sameBase ? RepeatedStart() : 0;
  if (repeated < stillCount_) stillCount_ = 0;
  damage_.Reset(frame_.size);
  if (!FindDamage(sameBase)) {
    damage_.Reset(frame_.size);
    damage_.AddAll();
  }
  redrawn_ = damage_.Area();
  // A frame drawn whole draws the run anyway: drawn into the picture, it costs a copy
  // more, and so do the backdrop draws it begins with, which likely stay. In a frame drawn
  // in part the picture costs a drawing of the run over the whole frame, which pays only
  // over later frames: it is made at the second such frame in a row that repeats more than
  // the picture holds, not in a single one between frames drawn whole. A frame that draws
  // nothing makes none.
  const long whole = long(frame_.size.x) * long(frame_.size.y);
  const bool inPart = redrawn_ > 0 && redrawn_ < whole;
  size_t wanted = 0;
  if (redrawn_ == whole)
    wanted = std::max(repeated, Backdrop());
  else if (inPart && longerBefore_)
    wanted = repeated;
  longerBefore_ = inPart && repeated > stillCount_;
  if (wanted > stillCount_) MakeStill(wanted);
  stillUsed_ = stillCount_;
  for (const PixelRect& r : damage_) DrawRegion(r);
  SDL_RenderSetClipRect(renderer_, nullptr);
  lastDrawn_ = true;
}

// The draws the frame begins with, before any clip or layer, that each cover half the
// frame or more: the field and what lies over all of it.
size_t SdlRenderBackend::Backdrop() const {
  const PixelRect frame{0, 0, frame_.size.x, frame_.size.y};
  size_t i = 0;
  for (; i < frame_.commands.size(); ++i) {
    const Command& d = frame_.commands[i];
    if (d.kind != Kind::Draw || d.indexCount == 0) break;
    const PixelRect covered = AllBounds(&frame_.vertices[size_t(d.firstVertex)], d.vertexCount).Within(frame);
    if (covered.Area() * 2 < frame.Area()) break;
  }
  return i;
}

// Drawn as the frame draws them: onto the clear colour, in the frame's pixel format. A
// picture that holds the first of them (the frame repeats them) is drawn on.
void SdlRenderBackend::MakeStill(size_t count) {
  size_t from = stillCount_;
  stillCount_ = 0;
  if (still_ && stillSize_ != frame_.size) {
    SDL_DestroyTexture(still_);
    still_ = nullptr;
    from = 0;
  }
  if (!still_) {
    from = 0;
    const Uint32 format =
        surface_ ? surface_->format->format : SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer_));
    still_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, frame_.size.x, frame_.size.y);
    if (!still_) return;  // drawn as they come
    stillSize_ = frame_.size;
    SDL_SetTextureBlendMode(still_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(still_, SDL_ScaleModeNearest);
  }
  SDL_SetRenderTarget(renderer_, still_);
  if (from == 0) {
    const Color c = frame_.clear;
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderClear(renderer_);
  }
  for (size_t i = from; i < count; ++i) {
    const Command& d = frame_.commands[i];
    Submit(d.sdlTexture, d.plain, &frame_.vertices[size_t(d.firstVertex)], d.vertexCount,
           &frame_.indices[size_t(d.firstIndex)], d.indexCount);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  stillCount_ = count;
}

// The frame's commands, drawn inside one rectangle of it over what the last frame left:
// the pixels inside are those a drawing of the whole frame makes.
void SdlRenderBackend::DrawRegion(const PixelRect& region) {
  const SDL_Rect whole = ToSdl(region);
  SDL_RenderSetClipRect(renderer_, &whole);
  if (stillCount_ > 0) {
    SDL_RenderCopy(renderer_, still_, &whole, &whole);
  } else {
    const Color c = frame_.clear;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderFillRect(renderer_, &whole);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  // The frame and the layer each keep their own clip, as SDL's targets do.
  bool frameClipOn = false, layerClipOn = false, layerOpen = false;
  PixelRect frameClip, layerClip, inside = region;
  const auto applyClip = [&] {
    const bool on = layerOpen ? layerClipOn : frameClipOn;
    inside = on ? (layerOpen ? layerClip : frameClip).Within(region) : region;
    if (inside.Empty()) return;
    const SDL_Rect r = ToSdl(inside);
    SDL_RenderSetClipRect(renderer_, &r);
  };
  for (size_t i = stillCount_; i < frame_.commands.size(); ++i) {
    const Command& c = frame_.commands[i];
    switch (c.kind) {
      case Kind::Draw:
        if (!inside.Empty()) SubmitInside(c, inside);
        break;
      case Kind::Clip:
      case Kind::NoClip:
        (layerOpen ? layerClipOn : frameClipOn) = c.kind == Kind::Clip;
        (layerOpen ? layerClip : frameClip) = ClipPixels(c.clip);
        applyClip();
        break;
      case Kind::Layer:
        // Layers do not nest; without a layer (it could not be made) the group is drawn
        // straight onto the frame.
        if (layerOpen || !PrepareLayer()) break;
        layerOpen = inLayer_ = true;
        layerClipOn = false;
        SDL_SetRenderTarget(renderer_, layer_);
        if (const PixelRect stale = layerDirty_.Within(region); !stale.Empty()) {
          const SDL_Rect r = ToSdl(stale);
          Clear(renderer_, &r);
          if (stale == layerDirty_) layerDirty_ = {};
        }
        applyClip();
        drawnMin_ = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        drawnMax_ = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        break;
      case Kind::EndLayer: {
        if (!layerOpen) break;
        layerOpen = inLayer_ = false;
        SDL_SetRenderTarget(renderer_, nullptr);
        applyClip();
        if (drawnMax_.x < drawnMin_.x) break;  // nothing was drawn
        const PixelRect drawn =
            PixelsOf({drawnMin_.x, drawnMin_.y, drawnMax_.x - drawnMin_.x, drawnMax_.y - drawnMin_.y}, layerSize_)
                .Within(region);
        if (drawn.Empty()) break;
        layerDirty_ = layerDirty_.Joined(drawn);
        const SDL_Rect r = ToSdl(drawn);
        SDL_SetTextureAlphaMod(layer_, ToByte(c.alpha));
        SDL_RenderCopy(renderer_, layer_, &r, &r);
        break;
      }
    }
  }
  if (layerOpen) {
    layerOpen = inLayer_ = false;
    SDL_SetRenderTarget(renderer_, nullptr);
  }
}

// Only the triangles that reach into the rectangle: the clip keeps the rest off anyway.
void SdlRenderBackend::SubmitInside(const Command& d, const PixelRect& inside) {
  const Vertex* v = &frame_.vertices[size_t(d.firstVertex)];
  const int* k = &frame_.indices[size_t(d.firstIndex)];
  if (d.indexCount % 3 != 0 || !IndicesValid(k, d.indexCount, d.vertexCount))
    return Submit(d.sdlTexture, d.plain, v, d.vertexCount, k, d.indexCount);
  filtered_.clear();
  for (int t = 0; t < d.indexCount; t += 3)
    if (Bounds(v, k + t, 3).Overlaps(inside)) filtered_.insert(filtered_.end(), k + t, k + t + 3);
  if (filtered_.empty() && !inLayer_) return;
  Submit(d.sdlTexture, d.plain, v, d.vertexCount, filtered_.data(), int(filtered_.size()));
}

void SdlRenderBackend::Submit(SDL_Texture* texture, bool plain, const Vertex* v, int count, const int* indices,
                              int indexCount) {
  if (inLayer_) {
    for (int i = 0; i < count; ++i) {
      drawnMin_ = {std::min(drawnMin_.x, v[i].position.x), std::min(drawnMin_.y, v[i].position.y)};
      drawnMax_ = {std::max(drawnMax_.x, v[i].position.x), std::max(drawnMax_.y, v[i].position.y)};
    }
  }
  if (indexCount == 0) return;
  if (!plain) return SubmitGeometry(texture, v, count, indices, indexCount);
  // SDL draws the picture's triangles pixel by pixel (a dim over the whole frame: most of
  // a frame's time); a fill blends the same pixels in a plain loop.
  int pending = 0;  // the first index not handed over yet
  for (int k = 0; k + 6 <= indexCount; k += 6) {
    SDL_Rect rect;
    SDL_Color c;
    if (!SolidRect(v, count, indices + k, rect, c)) continue;
    if (k > pending) SubmitGeometry(texture, v, count, indices + pending, k - pending);
    if (rect.w > 0 && rect.h > 0) {
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(renderer_, &rect);
    }
    pending = k + 6;
  }
  if (pending < indexCount) SubmitGeometry(texture, v, count, indices + pending, indexCount - pending);
}

void SdlRenderBackend::SubmitGeometry(SDL_Texture* texture, const Vertex* v, int count, const int* indices,
                                      int indexCount) {
  int w = 0, h = 0;
  if (software_ && texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 &&
      splitter_.Split(v, count, indices, indexCount, {w, h})) {
    v = splitter_.Vertices().data();
    count = int(splitter_.Vertices().size());
    indices = splitter_.Indices().data();
    indexCount = int(splitter_.Indices().size());
  }
  scratch_.resize(sizeof(SDL_Vertex) * size_t(count));
  auto* out = reinterpret_cast<SDL_Vertex*>(scratch_.data());
  for (int i = 0; i < count; ++i) {
    out[i].position = {v[i].position.x, v[i].position.y};
    if (software_) out[i].position = {std::nearbyint(out[i].position.x), std::nearbyint(out[i].position.y)};
    out[i].color = {ToByte(v[i].color.r), ToByte(v[i].color.g), ToByte(v[i].color.b), ToByte(v[i].color.a)};
    out[i].tex_coord = {v[i].uv.x, v[i].uv.y};
  }
  SDL_RenderGeometry(renderer_, texture, out, count, indices, indexCount);
}

// Made (and cleared whole) once, and again only when the frame's size changes.
bool SdlRenderBackend::PrepareLayer() {
  const Vec2i size = OutputSize();
  if (layer_ && size == layerSize_) return true;
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  layerSize_ = size;
  layerDirty_ = {};
  if (!layer_) {
    Log::Error(std::string("cannot create the offscreen layer: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
  SDL_SetRenderTarget(renderer_, layer_);
  Clear(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  return true;
}

bool SdlRenderBackend::ReadPixels(PixelImage& out) {
  const Vec2i size = OutputSize();
  out = PixelImage(size.x, size.y);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), size.x * 4) != 0) {
    Log::Error(std::string("cannot read the frame: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
