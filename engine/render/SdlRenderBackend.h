#pragma once
// The SDL2 backend: an SDL_Renderer on a window, or SDL's software renderer on a surface
// for headless frames that are written to PNG (byte-identical whatever the video driver).
//
// A frame's draws, clips and layers are kept until its end and then drawn. With SDL's
// software renderer the target keeps the last frame's pixels, so only what changed is
// drawn again: the triangles that differ from the last frame's, where they were and where
// they are, make a few rectangles, and inside each the whole frame is drawn (clipped to
// it) over what is there. A change in how the frame is put together (a clip, a layer's
// alpha, a draw more or less), a new size or colour, or a window surface made anew draws
// all of it. The pixels are those a drawing of the whole frame makes (`DirtyRegionTest`).
//
// A frame mostly begins with the draws the frame before began with: the field, the track,
// the tiles. A picture of those is kept, made when a frame drawn whole, or the second of
// two frames in a row drawn in part, repeats a longer run of equal draws than it holds (a
// frame drawn whole puts the backdrop it begins with in it too), grown by drawing the
// rest of the run on it, and dropped when a frame's run is shorter; where it stands for
// them it is copied in place of drawing them (`StillPictureTest`).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DamageRegion.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TriangleSplitter.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class SdlRenderBackend final : public IRenderBackend {
 public:
  // Draws into the given renderer (owned by the window), which must outlive the backend.
  explicit SdlRenderBackend(SDL_Renderer* renderer);
  // Owns a software renderer on a surface of the given size.
  static std::unique_ptr<SdlRenderBackend> CreateOffscreen(Vec2i size);
  ~SdlRenderBackend() override;

  std::shared_ptr<Texture> CreateTexture(const PixelImage& image) override;
  std::shared_ptr<Texture> CreateTextureFilled(Vec2i size, const PixelWriter& write) override;
  bool WantsPixels() const override { return true; }
  // How many draws the last frame took from the kept picture (0: none).
  size_t DrawsFromStillLastFrame() const { return stillUsed_; }
  // The pixels the last frame drew again (all of the frame's when it was drawn whole).
  long PixelsDrawnLastFrame() const { return redrawn_; }
  Vec2i OutputSize() const override;
  void BeginFrame(Color clear) override;
  void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void SetClip(const RectF* rect) override;
  void BeginLayer() override;
  void EndLayer(float alpha) override;
  void EndFrame() override;
  bool ReadPixels(PixelImage& out) override;

 private:
  SDL_Renderer* renderer_;
  SDL_Surface* surface_ = nullptr;  // offscreen target, owned
  bool ownsRenderer_ = false;
  // SDL's software renderer: the target keeps its pixels, and it draws an upright quad as a
  // rectangle whose edges it cuts to whole pixels, each quad on its own (two tiles meeting at
  // 269.99998 and 269.99997 left a pixel column between them), so vertices are put on whole
  // pixels first and neighbours share their edge. Its integers hold the texels of no large
  // triangle from far into a large picture: those are cut first (TriangleSplitter).
  bool software_ = false;
  std::vector<char> scratch_;    // SDL_Vertex array, reused
  TriangleSplitter splitter_;    // the software renderer's large triangles, cut
  std::shared_ptr<bool> alive_;  // textures outliving the backend must not touch it

  enum class Kind : uint8_t { Draw, Clip, NoClip, Layer, EndLayer };
  // One command of the frame, as handed over, for drawing at its end and comparing with
  // the next frame's.
  struct Command {
    Kind kind;
    uint64_t texture;         // the texture's serial number (never reused), 0 for none
    SDL_Texture* sdlTexture;  // valid during the frame
    bool plain;               // opaque white: its upright quads are filled rectangles
    int firstVertex, vertexCount, firstIndex, indexCount;
    RectF clip;
    float alpha;  // of a layer's end
  };
  struct DrawList {
    std::vector<Command> commands;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    Color clear;
    Vec2i size;
    void Clear();
  };
  void DrawFrame();
  bool SameDraw(const Command& a, const Command& b) const;
  size_t RepeatedStart() const;
  size_t Backdrop() const;
  bool TargetKept();
  // A window that was shown, exposed, resized or restored may have a new surface.
  static int OnWindowEvent(void* backend, SDL_Event* event);
  bool FindDamage(bool sameBase);
  void AddChanges(const Command& a, const Command& b);
  void DrawRegion(const PixelRect& region);
  void SubmitInside(const Command& d, const PixelRect& inside);
  void Submit(SDL_Texture* texture, bool plain, const Vertex* vertices, int vertexCount, const int* indices,
              int indexCount);
  void SubmitGeometry(SDL_Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
  void MakeStill(size_t count);
  DrawList frame_, lastFrame_;
  bool inFrame_ = false;
  bool clipped_ = false;                // the frame has had a clip
  bool lastDrawn_ = false;              // the target holds lastFrame_ as drawn
  const void* targetPixels_ = nullptr;  // the window surface's, at the last frame
  DamageRegion damage_;
  long redrawn_ = 0;
  std::vector<int> filtered_;     // the triangles inside a region, reused
  SDL_Texture* still_ = nullptr;  // the picture of the first stillCount_ draws
  Vec2i stillSize_;
  size_t stillCount_ = 0;
  size_t stillUsed_ = 0;
  bool longerBefore_ = false;  // the last frame was drawn in part, repeating more than the picture holds

  // The offscreen layer: one target texture the size of the frame, kept from frame to
  // frame. Only the part that was drawn is blended, and cleared before the next use.
  bool PrepareLayer();
  SDL_Texture* layer_ = nullptr;
  Vec2i layerSize_;
  bool inLayer_ = false;
  Vec2 drawnMin_, drawnMax_;  // what the open layer holds, screen pixels
  PixelRect layerDirty_;      // what earlier uses may have left in it
};

}  // namespace engine
