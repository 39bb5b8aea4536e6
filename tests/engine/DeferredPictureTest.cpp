/*
 * Follows a raw atlas from file to draw: the fixture writes a small atlas into a fresh folder,
 * loads it through the asset catalog and draws its sprites with a render context. PixelBackend
 * counts the textures made by each of its two routes and notes the ones drawn, which shows when
 * the pixels were read and what they held. The last tests run the SDL backend offscreen, to check
 * that a texture filled in place looks like one made from an image.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/render/DeferredTexture.h"
#include "engine/render/RawPixelsFormat.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteAtlas.h"

// The atlases read at start are raw RGBA files whose pixels are read at their first draw,
// straight into the texture: what a start reads and decodes is what its frames draw.
namespace {

// The size is not checked against the pixels given, so a test can write a header that promises
// something other than what follows.
std::string RawFile(uint32_t w, uint32_t h, const std::vector<uint8_t>& pixels) {
  unsigned char header[engine::rawpixels::kHeaderBytes];
  engine::rawpixels::WriteHeader(header, w, h);
  return std::string(reinterpret_cast<const char*>(header), sizeof header) + std::string(pixels.begin(), pixels.end());
}

std::vector<uint8_t> Gradient(int w, int h) {
  std::vector<uint8_t> p(size_t(w) * size_t(h) * 4);
  // Each value is cut to a byte. Pixel 0 is 0, 7, 14, 21 and pixel 1 is 29, 36, 43, 50, so swapped
  // channels or shifted rows show up in a comparison.
  for (size_t i = 0; i < p.size(); ++i) p[i] = uint8_t(i * 7 + i / 4);
  return p;
}

// A backend that keeps pixels, as the window's does, and counts how its textures are made.
class PixelBackend final : public engine::IRenderBackend {
 public:
  struct Made final : engine::Texture {
    Made(int w, int h, std::vector<uint8_t> p) : Texture(w, h), pixels(std::move(p)) {}
    std::vector<uint8_t> pixels;
  };
  std::shared_ptr<engine::Texture> CreateTexture(const engine::PixelImage& image) override {
    ++fromImages;
    return std::make_shared<Made>(image.width, image.height, image.rgba);
  }
  std::shared_ptr<engine::Texture> CreateTextureFilled(engine::Vec2i size, const PixelWriter& write) override {
    ++filled;
    std::vector<uint8_t> pixels(size_t(size.x) * size_t(size.y) * 4);
    if (!write(pixels.data(), size_t(size.x) * 4)) return nullptr;
    return std::make_shared<Made>(size.x, size.y, std::move(pixels));
  }
  // This is what puts off the reading: the load makes no texture here, and the first draw asks for
  // one to be filled.
  bool WantsPixels() const override { return true; }
  engine::Vec2i OutputSize() const override { return {64, 64}; }
  void BeginFrame(engine::Color) override {}
  void DrawTriangles(const engine::Texture* t, const engine::Vertex*, int, const int*, int) override {
    drawn.push_back(t);
  }
  void SetClip(const engine::RectF*) override {}
  void BeginLayer() override {}
  void EndLayer(float) override {}
  void EndFrame() override {}
  bool ReadPixels(engine::PixelImage&) override { return false; }

  int fromImages = 0, filled = 0;
  std::vector<const engine::Texture*> drawn;
};

class DeferredPictureTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    root = testing_support::FreshFolder("deferred");
    std::filesystem::create_directories(root / "Atlas");
    // Sprite B ends at 2 + 2 = 4 across and 1 + 2 = 3 down, the far corner of the 4 x 3 picture
    // written next.
    std::ofstream(root / "Atlas" / "Kit.atlas")
        << R"({"sprites": [{"name": "A", "x": 0, "y": 0, "w": 2, "h": 2}, {"name": "B", "x": 2, "y": 1, "w": 2, "h": 2}]})";
    std::ofstream(root / "Atlas" / "Kit.rgba", std::ios::binary) << RawFile(4, 3, Gradient(4, 3));
    engine_ = MakeEngine(root);
  }

  std::shared_ptr<engine::SpriteAtlas> LoadKit(engine::IRenderBackend& backend) {
    std::shared_ptr<engine::SpriteAtlas> out;
    // The lambda takes its references as parameters and captures nothing: the closure is gone
    // after this statement, while the coroutine may still be running, and its frame keeps only the
    // parameters.
    E().scheduler.StartDetached(
        [](engine::IRenderBackend& b, std::shared_ptr<engine::SpriteAtlas>& atlas) -> engine::Async<void> {
          atlas = co_await engine::AssetCatalog::Current()->LoadAtlas("Atlas/Kit.atlas", "Atlas/Kit.rgba", b);
        }(backend, out));
    // Gives the load its turns; if it fails, the result stays null, which the tests read as a
    // refusal.
    Tick(2);
    return out;
  }

  static void DrawSprite(engine::RenderContext& ctx, const engine::Sprite& s) {
    ctx.SpriteQuad(s, engine::Affine2D{}, engine::Color::White());
    // Flushed at once so each sprite reaches the backend as its own draw, even where two share a
    // texture.
    ctx.FlushBatch();
  }

  std::filesystem::path root;
};

TEST_F(DeferredPictureTest, AnAtlasIsReadForItsSizeAtLoadAndForItsPixelsOnceAtItsFirstDraw) {
  PixelBackend backend;
  const auto atlas = LoadKit(backend);
  ASSERT_TRUE(atlas);
  const auto a = atlas->Get("A"), b = atlas->Get("B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->texture->Width(), 4);
  EXPECT_EQ(a->texture->Height(), 3);
  EXPECT_EQ(backend.filled + backend.fromImages, 0);  // loaded, not read

  // Made only after the zero count above, since it goes through CreateTexture and raises
  // fromImages itself.
  const auto white = backend.CreateTexture(engine::PixelImage(1, 1));
  engine::RenderContext ctx(backend, *white);
  DrawSprite(ctx, *a);
  DrawSprite(ctx, *b);
  EXPECT_EQ(backend.filled, 1);
  ASSERT_EQ(backend.drawn.size(), 2u);
  EXPECT_EQ(backend.drawn[0], backend.drawn[1]);
  EXPECT_NE(backend.drawn[0], a->texture.get());  // the backend's own texture, not the stand-in
  const auto* made = static_cast<const PixelBackend::Made*>(backend.drawn[0]);
  EXPECT_EQ(made->pixels, Gradient(4, 3));
}

TEST_F(DeferredPictureTest, APictureThatChangedBeforeItsFirstDrawIsLoggedOnceAndDrawsAsNothing) {
  PixelBackend backend;
  const auto atlas = LoadKit(backend);
  ASSERT_TRUE(atlas);
  // The load took 4 x 3 from the old header. The new file is well formed by itself, but its size
  // is no longer the one the atlas was loaded with.
  std::ofstream(root / "Atlas" / "Kit.rgba", std::ios::binary | std::ios::trunc) << RawFile(4, 4, Gradient(4, 4));
  engine::LogCapture log;
  const auto white = backend.CreateTexture(engine::PixelImage(1, 1));
  engine::RenderContext ctx(backend, *white);
  for (int i = 0; i < 3; ++i) DrawSprite(ctx, *atlas->Get("A"));
  EXPECT_EQ(log.CountContaining("cannot load asset 'Atlas/Kit.rgba': now 4 x 4 pixels, not 4 x 3"), 1);
  ASSERT_EQ(backend.drawn.size(), 3u);
  const auto* made = static_cast<const PixelBackend::Made*>(backend.drawn[2]);
  EXPECT_EQ(made->Width(), 4);
  EXPECT_EQ(made->Height(), 3);
  EXPECT_EQ(made->pixels, std::vector<uint8_t>(4 * 3 * 4, 0));  // clear: the sprites show nothing
}

TEST_F(DeferredPictureTest, ABrokenRawPictureIsRefusedAtLoadNamingWhy) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // 16 pixel bytes after a 16-byte header, 32 in all. The messages count the whole file, so one
  // byte less reads as 31 and one more as 33.
  const std::string good = RawFile(2, 2, Gradient(2, 2));
  const Case cases[] = {
      {"a PNG by another name", "\x89PNG\r\n\x1a\n" + std::string(40, '\0'), "not an RGBA picture"},
      {"cut inside the header", good.substr(0, 10), "not an RGBA picture"},
      {"no width", RawFile(0, 2, {}), "an RGBA picture of 0 x 2 pixels"},
      {"too tall", RawFile(2, 1u << 20, {}), "an RGBA picture of 2 x 1048576 pixels"},
      {"pixels cut short", good.substr(0, good.size() - 1), "an RGBA picture of 2 x 2 pixels in 31 bytes, not 32"},
      {"bytes after the pixels", good + "x", "an RGBA picture of 2 x 2 pixels in 33 bytes, not 32"},
  };
  PixelBackend backend;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(root / "Atlas" / "Kit.rgba", std::ios::binary | std::ios::trunc) << c.bytes;
    engine::LogCapture log;
    EXPECT_FALSE(LoadKit(backend));
    EXPECT_EQ(log.CountContaining("cannot load asset 'Atlas/Kit.rgba': " + std::string(c.reason)), 1);
  }
  EXPECT_EQ(backend.filled + backend.fromImages, 0);
}

// The headless game's backend wants no pixels: the raw picture's size comes from its header.
TEST_F(DeferredPictureTest, ABackendThatWantsNoPixelsGetsTheSizeAndNoReadAtADraw) {
  const auto atlas = LoadKit(E().render.Backend());
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->Get("B")->texture->Width(), 4);
  // With no pixels wanted there is nothing to put off, so the sprite's texture is not a deferred
  // one.
  EXPECT_EQ(dynamic_cast<const engine::DeferredTexture*>(atlas->Get("B")->texture.get()), nullptr);
}

// The software renderer's texture filled in place draws what one made from an image does.
TEST(DeferredPictureSdl, ATextureFilledInPlaceDrawsAsOneMadeFromTheSamePixels) {
  constexpr int kW = 5, kH = 3;  // an odd width: rows the renderer may pad
  engine::PixelImage image(kW, kH);
  image.rgba = Gradient(kW, kH);
  // Alpha runs from 128 + 3 = 131 to 128 + 59 = 187, so every pixel blends with the clear colour
  // and an error in alpha shows in the result.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = uint8_t(128 + i);  // translucent
  const auto draw = [&](bool filled) {
    auto backend = engine::SdlRenderBackend::CreateOffscreen({16, 16});
    EXPECT_TRUE(backend);
    const auto texture =
        filled ? backend->CreateTextureFilled({kW, kH},
                                              [&](uint8_t* pixels, size_t pitch) {
                                                // Copied by rows because pitch may be more than the
                                                // 20 bytes of a row; one copy of the whole image
                                                // would then shift the rows after the first.
                                                for (int y = 0; y < kH; ++y)
                                                  std::copy_n(image.At(0, y), kW * 4, pixels + size_t(y) * pitch);
                                                return true;
                                              })
               : backend->CreateTexture(image);
    EXPECT_TRUE(texture);
    backend->BeginFrame({0.1f, 0.2f, 0.3f, 1});
    const engine::Color c = engine::Color::White();
    // A square over the whole 16 x 16 target, with texture row 0 at the top; its two triangles
    // share the diagonal from vertex 0 to vertex 2.
    const engine::Vertex v[4] = {
        {{0, 16}, c, {0, 1}}, {{16, 16}, c, {1, 1}}, {{16, 0}, c, {1, 0}}, {{0, 0}, c, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    backend->DrawTriangles(texture.get(), v, 4, idx, 6);
    backend->EndFrame();
    engine::PixelImage out;
    EXPECT_TRUE(backend->ReadPixels(out));
    return out.rgba;
  };
  EXPECT_EQ(draw(true), draw(false));
}

TEST(DeferredPictureSdl, AWriterThatFailsMakesNoTexture) {
  auto backend = engine::SdlRenderBackend::CreateOffscreen({16, 16});
  ASSERT_TRUE(backend);
  EXPECT_EQ(backend->CreateTextureFilled({4, 4}, [](uint8_t*, size_t) { return false; }), nullptr);
}

}  // namespace
