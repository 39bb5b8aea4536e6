/*
 * Collects the enabled renderers each frame, sorts them and draws them through a batching context,
 * then draws the overlays on top. Cameras and renderers register with the current RenderSystem
 * when enabled and leave it when disabled. Render turns each renderer into an Item holding its
 * sort keys and matrix, and DrawItems sets objectToScreen before calling Draw. Quads gather in the
 * context's batch until a change of texture, clip or layer, or the end of the frame, sends them to
 * the backend. The context refers to the backend and the white texture, so those three are created
 * and destroyed in a fixed order.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/InsertionSort.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
// --- Camera ------------------------------------------------------------------------------

Camera* Camera::Main() { return RenderSystem::Current() ? RenderSystem::Current()->MainCamera() : nullptr; }

// World y runs up and screen y down, hence the negative scale. On an 800 x 600 screen with 100
// pixels per unit and the camera at (1, 2), the world point (2, 3) lands at (500, 200).
Affine2D Camera::WorldToScreenMatrix(Vec2i screen) const {
  const float ppu = PixelsPerUnit(screen);
  const Vec3 c = Object().Position();
  // x' = (x - cx) * ppu + W/2; y' = H/2 - (y - cy) * ppu
  return {ppu, 0, 0, -ppu, float(screen.x) * 0.5f - c.x * ppu, float(screen.y) * 0.5f + c.y * ppu};
}

Vec2 Camera::WorldToScreen(Vec3 world, Vec2i screen) const { return WorldToScreenMatrix(screen).Apply(world.XY()); }

Vec3 Camera::ScreenToWorld(Vec2 p, Vec2i screen) const {
  const Vec2 w = WorldToScreenMatrix(screen).Inverse().Apply(p);
  return {w.x, w.y, 0};
}

void Camera::OnEnable() {
  if (RenderSystem::Current()) RenderSystem::Current()->AddCamera(*this);
}
void Camera::OnDisable() {
  if (RenderSystem::Current()) RenderSystem::Current()->RemoveCamera(*this);
}

// --- Renderer ----------------------------------------------------------------------------

void Renderer::OnEnable() {
  if (RenderSystem::Current()) RenderSystem::Current()->Add(*this);
}
void Renderer::OnDisable() {
  if (RenderSystem::Current()) RenderSystem::Current()->Remove(*this);
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  // A missing or fully transparent sprite adds nothing to the batch, though Render still counts
  // its renderer as drawn.
  if (!sprite || color.a <= 0) return;
  ctx.SpriteQuad(*sprite, ctx.objectToScreen, color, flipX, flipY);
}

// --- RenderContext -----------------------------------------------------------------------

void RenderContext::Quad(const Texture* texture, const Vec2 c[4], RectF r, Color color) {
  // Without a texture the divisor is 1, so the rectangle passes through as texture coordinates
  // unscaled.
  const float tw = texture ? float(texture->Width()) : 1.0f;
  const float th = texture ? float(texture->Height()) : 1.0f;
  const float u0 = r.x / tw, v0 = r.y / th, u1 = (r.x + r.w) / tw, v1 = (r.y + r.h) / th;
  const Room room = Append(texture, 4, 6);
  // The first two corners are the picture's bottom and take v1, the larger v, because texture rows
  // run downwards.
  room.vertices[0] = {c[0], color, {u0, v1}};
  room.vertices[1] = {c[1], color, {u1, v1}};
  room.vertices[2] = {c[2], color, {u1, v0}};
  room.vertices[3] = {c[3], color, {u0, v0}};
  const int b = room.base;
  int* i = room.indices;
  // Two triangles share the diagonal from corner 0 to corner 2; adding b makes the indices count
  // from the start of the batch.
  i[0] = b, i[1] = b + 1, i[2] = b + 2, i[3] = b, i[4] = b + 2, i[5] = b + 3;
}

RenderContext::Room RenderContext::Append(const Texture* texture, int vertexCount, int indexCount) {
  // Only the pointer is kept until the batch is flushed, so the texture must live that long.
  if (indexCount_ > 0 && texture != batchTexture_) FlushBatch();
  batchTexture_ = texture;
  // Grows (rarely: a long trail, a big text) and keeps the room for the next frames.
  const auto vertices = static_cast<size_t>(vertexCount_) + static_cast<size_t>(vertexCount);
  const auto indices = static_cast<size_t>(indexCount_) + static_cast<size_t>(indexCount);
  // Growth at least doubles: 4096 slots with 4100 needed become 8192. Resizing can move the
  // buffers, so a Room must be filled before the next Append.
  if (vertices > batchVertices_.size()) batchVertices_.resize(std::max(batchVertices_.size() * 2, vertices));
  if (indices > batchIndices_.size()) batchIndices_.resize(std::max(batchIndices_.size() * 2, indices));
  const Room room{batchVertices_.data() + vertexCount_, batchIndices_.data() + indexCount_, vertexCount_};
  vertexCount_ += vertexCount;
  indexCount_ += indexCount;
  return room;
}

void RenderContext::FlushBatch() {
  if (indexCount_ > 0)
    backend_.DrawTriangles(Drawn(batchTexture_), batchVertices_.data(), vertexCount_, batchIndices_.data(),
                           indexCount_);
  vertexCount_ = indexCount_ = 0;
}

void RenderContext::SetClip(const RectF* rect) {
  // Quads already batched belong under the old clip, so they go out before it changes.
  FlushBatch();
  backend_.SetClip(rect);
}

void RenderContext::BeginLayer() {
  FlushBatch();
  backend_.BeginLayer();
}

void RenderContext::EndLayer(float alpha) {
  FlushBatch();
  backend_.EndLayer(alpha);
}

std::vector<Vertex>& RenderContext::Vertices() {
  FlushBatch();
  return vertices_;
}

std::vector<int>& RenderContext::Indices() {
  FlushBatch();
  return indices_;
}

void RenderContext::Flush(const Texture* texture) {
  // Quads may have been batched since the vectors were handed out; they go first to keep the
  // drawing order.
  FlushBatch();
  if (indices_.empty()) return;
  backend_.DrawTriangles(Drawn(texture), vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void RenderContext::SpriteQuad(const Sprite& s, const Affine2D& m, Color color, bool flipX, bool flipY) {
  const Vec2 size = s.SizeInUnits();
  float x0 = -s.pivot.x * size.x, x1 = x0 + size.x;
  float y0 = -s.pivot.y * size.y, y1 = y0 + size.y;
  // Swapping the edges mirrors the picture within the same rectangle, while the texture rectangle
  // stays as it is.
  if (flipX) std::swap(x0, x1);
  if (flipY) std::swap(y0, y1);
  const Vec2 corners[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
  Quad(s.texture.get(), corners, s.rect, color);
}

// SDL's software renderer samples a textured triangle wrongly when it stretches a few
// texels over a large part of the screen (a panel's middle): a patch larger than
// kMaxPiecePixels on the screen is drawn as a grid of smaller pieces of the same mapping.
void RenderContext::QuadPieces(const Texture* texture, const Affine2D& m, Vec2 from, Vec2 to, RectF texRect,
                               Color color) {
  constexpr float kMaxPiecePixels = 384;
  const Vec2 origin = m.Apply(from);
  // Lengths are measured after the matrix, so zoom and rotation are accounted for.
  const float width = (m.Apply({to.x, from.y}) - origin).Length();
  const float height = (m.Apply({from.x, to.y}) - origin).Length();
  // A width of 1000 pixels gives ceil(2.6) = 3 pieces of about 333. The lower bound keeps one
  // piece for an empty patch; beyond 16 * 384 = 6144 pixels the pieces grow past the limit instead
  // of multiplying.
  const int nx = std::clamp(int(std::ceil(width / kMaxPiecePixels)), 1, 16);
  const int ny = std::clamp(int(std::ceil(height / kMaxPiecePixels)), 1, 16);
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      // A piece's end fraction is computed just as its neighbour's start, so the pieces meet
      // without a gap.
      const float a0 = float(i) / float(nx), a1 = float(i + 1) / float(nx);
      const float b0 = float(j) / float(ny), b1 = float(j + 1) / float(ny);
      const float x0 = Lerp(from.x, to.x, a0), x1 = Lerp(from.x, to.x, a1);
      const float y0 = Lerp(from.y, to.y, b0), y1 = Lerp(from.y, to.y, b1);
      const Vec2 c[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
      // y runs up on the patch, v runs down in the texture.
      const RectF piece{texRect.x + texRect.w * a0, texRect.y + texRect.h * (1 - b1), texRect.w * (a1 - a0),
                        texRect.h * (b1 - b0)};
      Quad(texture, c, piece, color);
    }
  }
}

void RenderContext::SlicedSprite(const Sprite& s, const Affine2D& m, Vec2 size, Color color) {
  if (!s.HasBorder()) {
    Sprite stretched = s;
    // At one pixel per unit the sprite measures rect.w by rect.h units, which the scale below
    // brings to the wanted size.
    stretched.pixelsPerUnit = 1;
    const Affine2D scale = Affine2D::Scale({size.x / s.rect.w, size.y / s.rect.h});
    SpriteQuad(stretched, m * scale, color);
    return;
  }
  const float ppu = s.pixelsPerUnit;
  // Borders in units, shrunk together when the target is smaller than both borders.
  float l = s.border[0] / ppu, b = s.border[1] / ppu, r = s.border[2] / ppu, t = s.border[3] / ppu;
  // Borders of 3 and 3 units in a width of 4 are scaled by 4/6 to 2 and 2, leaving the middle
  // column no width. The second test avoids dividing by zero.
  const float fx = (l + r) > size.x && l + r > 0 ? size.x / (l + r) : 1.0f;
  const float fy = (b + t) > size.y && b + t > 0 ? size.y / (b + t) : 1.0f;
  l *= fx;
  r *= fx;
  b *= fy;
  t *= fy;
  const float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
  const float xs[4] = {x0, x0 + l, x0 + size.x - r, x0 + size.x};
  const float ys[4] = {y0, y0 + b, y0 + size.y - t, y0 + size.y};
  // The texture cuts use the full borders even when the drawn ones were shrunk, so corners are
  // squeezed and not cropped.
  const float us[4] = {s.rect.x, s.rect.x + s.border[0], s.rect.x + s.rect.w - s.border[2], s.rect.x + s.rect.w};
  // Texture rows run downwards: the bottom of the picture is the largest v.
  const float vs[4] = {s.rect.y + s.rect.h, s.rect.y + s.rect.h - s.border[1], s.rect.y + s.border[3], s.rect.y};
  for (int iy = 0; iy < 3; ++iy) {
    for (int ix = 0; ix < 3; ++ix) {
      // Columns and rows without extent, such as a missing border, are skipped.
      if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
      // vs falls as iy rises, so vs[iy + 1] is the upper edge in the texture and the difference is
      // positive.
      const RectF texRect{us[ix], vs[iy + 1], us[ix + 1] - us[ix], vs[iy] - vs[iy + 1]};
      QuadPieces(s.texture.get(), m, {xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, texRect, color);
    }
  }
}

// --- RenderSystem ------------------------------------------------------------------------

RenderSystem::RenderSystem(std::unique_ptr<IRenderBackend> backend) {
  items_.reserve(512);
  overlayOrder_.reserve(16);
  ReplaceBackend(std::move(backend));
}

RenderSystem::~RenderSystem() {
  // The context holds references to the texture and the backend, so it goes first, and the backend
  // last.
  context_.reset();
  white_.reset();
  backend_.reset();
}

void RenderSystem::ReplaceBackend(std::unique_ptr<IRenderBackend> backend) {
  // The old context goes before what it refers to; references to it obtained earlier are invalid
  // from here on.
  context_.reset();
  white_.reset();
  backend_ = std::move(backend);
  PixelImage white(4, 4);
  std::fill(white.rgba.begin(), white.rgba.end(), uint8_t(255));
  white_ = backend_->CreateTexture(white);
  context_ = std::make_unique<RenderContext>(*backend_, *white_);
}

Camera* RenderSystem::MainCamera() const {
  // The first enabled camera in the list wins. With none, Render draws no renderers but still
  // draws the overlays.
  for (Camera* c : cameras_.Items())
    if (c && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

// A backend that shows nothing is handed nothing: no renderer or canvas draws, only the
// count of what would be drawn is kept.
void RenderSystem::CountWithoutDrawing() {
  drawn_ = 0;
  if (!MainCamera()) return;
  for (Renderer* r : renderers_.Items())
    if (r && r->IsActiveAndEnabled() && !ResolveParents(*r).host_) ++drawn_;
}

// The sorting group and the canvas host are looked up again only when the hierarchy changed.
Renderer& RenderSystem::ResolveParents(Renderer& r) {
  // group_ and host_ are plain pointers kept between frames, so any change to which parents are
  // found must also change the hierarchy version.
  if (r.groupVersion_ != SceneObject::HierarchyVersion()) {
    r.group_ = r.Object().GetComponentInParent<SortingGroup>();
    r.host_ = r.Object().GetComponentInParent<IRendererHost>();
    r.groupVersion_ = SceneObject::HierarchyVersion();
  }
  return r;
}

void RenderSystem::Render() {
  if (!backend_->DrawsFrames()) return CountWithoutDrawing();
  Camera* camera = MainCamera();
  RenderContext& ctx = *context_;
  ctx.screen = screen_;
  backend_->BeginFrame(camera ? camera->background : Color{0, 0, 0, 1});
  items_.clear();
  drawn_ = 0;
  if (camera) {
    ctx.worldToScreen = camera->WorldToScreenMatrix(screen_);
    for (Renderer* r : renderers_.Items()) {
      if (!r || !r->IsActiveAndEnabled()) continue;
      const SceneObject& o = r->Object();
      if (ResolveParents(*r).host_) continue;  // drawn by its host, inside a canvas
      // A renderer starts as a group of its own, with its own layer, order and id and an alpha of
      // 1; an enabled sorting group then replaces those four.
      Item item{r->sortingLayer, r->orderInLayer,
                o.InstanceId(),  r->sortingLayer,
                r->orderInLayer, o.Position().z,
                o.InstanceId(),  r,
                o.WorldMatrix(), 1};
      if (const SortingGroup* g = r->group_; g && g->IsActiveAndEnabled()) {
        item.groupLayer = g->sortingLayer;
        item.groupOrder = g->orderInLayer;
        item.groupId = g->Object().InstanceId();
        item.groupAlpha = std::clamp(g->alpha, 0.0f, 1.0f);
      }
      items_.push_back(item);
    }
    // Comparing groupId before the renderer's own keys keeps a group's items adjacent, which
    // DrawItems relies on. The final id settles ties between objects, as std::sort does not
    // preserve the order of equals.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
      if (a.groupLayer != b.groupLayer) return a.groupLayer < b.groupLayer;
      if (a.groupOrder != b.groupOrder) return a.groupOrder < b.groupOrder;
      if (a.groupId != b.groupId) return a.groupId < b.groupId;
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;  // farther first
      return a.id < b.id;
    });
    DrawItems(ctx);
    // Items of fully transparent groups are counted too, which matches what CountWithoutDrawing
    // counts.
    drawn_ = items_.size();
  }
  // Sorting works on a copy, leaving the registered list in its own order; nulls are removed first
  // because the comparison dereferences both sides.
  overlayOrder_.assign(overlays_.Items().begin(), overlays_.Items().end());
  std::erase(overlayOrder_, nullptr);
  InsertionSort(overlayOrder_,
                [](const IOverlay* a, const IOverlay* b) { return a->OverlayOrder() < b->OverlayOrder(); });
  for (IOverlay* o : overlayOrder_) o->DrawOverlay(ctx);
  // Removes a clip an overlay may have left and sends the last batch out before the frame ends.
  ctx.SetClip(nullptr);
  ctx.FlushBatch();
  backend_->EndFrame();
}

// A translucent group's renderers are neighbours in the order (the group sorts as one):
// they go through one offscreen layer, blended once with the group's alpha.
void RenderSystem::DrawItems(RenderContext& ctx) {
  for (size_t i = 0; i < items_.size();) {
    const Item& first = items_[i];
    size_t end = i + 1;
    // Only translucent items are gathered into a run. With alphas 1, 0.5, 0.5 and the last two in
    // one group, the first is drawn directly and the other two share one layer.
    if (first.groupAlpha < 1)
      while (end < items_.size() && items_[end].groupId == first.groupId) ++end;
    if (first.groupAlpha <= 0) {
      i = end;
      continue;
    }
    if (first.groupAlpha < 1) ctx.BeginLayer();
    for (; i < end; ++i) {
      // Set anew for each item, since a renderer's Draw may read it, as SpriteRenderer does.
      ctx.objectToScreen = ctx.worldToScreen * items_[i].world;
      items_[i].renderer->Draw(ctx);
    }
    // first still names the start of the run, although i has moved past it; this needs items_ to
    // stay unchanged while renderers draw.
    if (first.groupAlpha < 1) ctx.EndLayer(first.groupAlpha);
  }
}

bool RenderSystem::Capture(PixelImage& out) { return backend_->ReadPixels(out); }

}  // namespace engine
