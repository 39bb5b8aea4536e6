#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

class SdlTexture final : public Texture {
 public:
  SdlTexture(int w, int h, SDL_Texture* t, std::shared_ptr<bool> alive)
      : Texture(w, h), texture(t), alive_(std::move(alive)) {}
  ~SdlTexture() override {
    if (*alive_) SDL_DestroyTexture(texture);
  }
  SDL_Texture* texture;

 private:
  std::shared_ptr<bool> alive_;
};

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<bool>(true)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
  *alive_ = false;
  if (layer_) SDL_DestroyTexture(layer_);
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
  return std::make_shared<SdlTexture>(image.width, image.height, t, alive_);
}

Vec2i SdlRenderBackend::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

void SdlRenderBackend::BeginFrame(Color clear) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(renderer_);
}

void SdlRenderBackend::DrawTriangles(const Texture* texture, const Vertex* v, int count, const int* indices,
                                     int indexCount) {
  scratch_.resize(sizeof(SDL_Vertex) * size_t(count));
  auto* out = reinterpret_cast<SDL_Vertex*>(scratch_.data());
  for (int i = 0; i < count; ++i) {
    out[i].position = {v[i].position.x, v[i].position.y};
    out[i].color = {ToByte(v[i].color.r), ToByte(v[i].color.g), ToByte(v[i].color.b), ToByte(v[i].color.a)};
    out[i].tex_coord = {v[i].uv.x, v[i].uv.y};
  }
  if (inLayer_) {
    for (int i = 0; i < count; ++i) {
      drawnMin_ = {std::min(drawnMin_.x, v[i].position.x), std::min(drawnMin_.y, v[i].position.y)};
      drawnMax_ = {std::max(drawnMax_.x, v[i].position.x), std::max(drawnMax_.y, v[i].position.y)};
    }
  }
  const auto* sdlTexture = dynamic_cast<const SdlTexture*>(texture);
  SDL_RenderGeometry(renderer_, sdlTexture ? sdlTexture->texture : nullptr, out, count, indices, indexCount);
}

void SdlRenderBackend::SetClip(const RectF* rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r{int(std::floor(rect->x)), int(std::floor(rect->y)), int(std::ceil(rect->w)),
                   int(std::ceil(rect->h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

namespace {

// The whole pixels that a rectangle touches, inside the frame; empty when it is outside.
SDL_Rect PixelsOf(const RectF& r, Vec2i size) {
  const int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
  const int x1 = std::min(size.x, int(std::ceil(r.x + r.w))), y1 = std::min(size.y, int(std::ceil(r.y + r.h)));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Clear(SDL_Renderer* renderer, const SDL_Rect* rect) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer, rect);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace

// Made (and cleared whole) once, and again only when the frame's size changes.
bool SdlRenderBackend::PrepareLayer() {
  const Vec2i size = OutputSize();
  if (layer_ && size == layerSize_) return true;
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  layerSize_ = size;
  toClear_ = {};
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

// Without a layer (it could not be made) the group is drawn straight onto the frame.
void SdlRenderBackend::BeginLayer() {
  if (inLayer_ || !PrepareLayer()) return;
  SDL_SetRenderTarget(renderer_, layer_);
  if (toClear_.w > 0 && toClear_.h > 0) {
    const SDL_Rect r = PixelsOf(toClear_, layerSize_);
    Clear(renderer_, &r);
    toClear_ = {};
  }
  inLayer_ = true;
  drawnMin_ = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  drawnMax_ = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
}

void SdlRenderBackend::EndLayer(float alpha) {
  if (!inLayer_) return;
  inLayer_ = false;
  SDL_SetRenderTarget(renderer_, nullptr);
  if (drawnMax_.x < drawnMin_.x) return;  // nothing was drawn
  toClear_ = {drawnMin_.x, drawnMin_.y, drawnMax_.x - drawnMin_.x, drawnMax_.y - drawnMin_.y};
  const SDL_Rect r = PixelsOf(toClear_, layerSize_);
  if (r.w == 0 || r.h == 0) return;
  SDL_SetTextureAlphaMod(layer_, ToByte(alpha));
  SDL_RenderCopy(renderer_, layer_, &r, &r);
}

void SdlRenderBackend::EndFrame() {
  if (!surface_) SDL_RenderPresent(renderer_);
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
