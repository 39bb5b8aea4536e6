/*
 * Draws each case twice, through the engine's backend and with direct SDL calls, and compares the
 * pixels byte for byte in three surface formats. Both paths clear to the same colour, lay a
 * striped field over the frame and then draw the case's quads as one batch, clipped if the case
 * asks. The stripes give blending a varied ground, so an error in coverage or alpha is more likely
 * to show. Both results are read back in one pixel format, whatever the surface uses.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/render/SdlRenderBackend.h"

// Quads of the plain white picture (dims, panels, bars) are filled by the SDL backend
// rather than copied from the picture. Each case is drawn by the backend and, as SDL drew
// it before, by SDL's software renderer from a white texture onto a surface of the same
// format (the window's has no alpha, the screenshots' has): the pixels must be the same.
namespace {

// Unequal sides, so mixing up width and height cannot go unnoticed.
constexpr int kW = 48, kH = 40;

// With every byte 255 the texture leaves the vertex colour unchanged, wherever it is sampled.
engine::PixelImage White() {
  engine::PixelImage img(4, 4);
  std::fill(img.rgba.begin(), img.rgba.end(), uint8_t(255));
  return img;
}

// Colour varies with position, and alpha is 120 where x + y divides by 3, so the field itself
// blends with the clear colour. The largest values, 7 * 31 = 217, 7 * 29 = 203 and 90 + 49 = 139,
// fit a byte.
engine::PixelImage Stripes() {
  engine::PixelImage img(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = img.At(x, y);
      p[0] = uint8_t(x * 31), p[1] = uint8_t(y * 29), p[2] = uint8_t(90 + x * y), p[3] = (x + y) % 3 ? 255 : 120;
    }
  return img;
}

struct Quad {
  engine::Vertex v[4];
};

// Corners as RenderContext::Quad lays them out: (x0, y1), (x1, y1), (x1, y0), (x0, y0).
Quad Upright(float x0, float y0, float x1, float y1, engine::Color c) {
  return {{{{x0, y1}, c, {0, 1}}, {{x1, y1}, c, {1, 1}}, {{x1, y0}, c, {1, 0}}, {{x0, y0}, c, {0, 0}}}};
}

// One batch: its quads as pairs of triangles, as the render context hands them over.
struct Batch {
  std::vector<engine::Vertex> vertices;
  std::vector<int> indices;
  void Add(const Quad& q) {
    // Taken before the insert, so it is the index of the quad's first vertex: a second quad has b
    // = 4 and indices 4, 5, 6, 4, 6, 7.
    const int b = int(vertices.size());
    vertices.insert(vertices.end(), std::begin(q.v), std::end(q.v));
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(b + i);
  }
};

struct Case {
  const char* name;
  std::vector<Quad> quads;
  bool clipped = false;
};

std::vector<Case> Cases() {
  const engine::Color dim{0.039f, 0.055f, 0.118f, 0.588f};
  Quad turned = Upright(10, 10, 30, 24, {0.9f, 0.2f, 0.4f, 0.7f});
  // Slants the sides: a corner moves right by 0.3 for each unit below y = 10, so the bottom ones
  // at y = 24 shift by 4.2.
  for (engine::Vertex& v : turned.v) v.position = {v.position.x + (v.position.y - 10) * 0.3f, v.position.y};
  Quad shaded = Upright(4, 4, 40, 20, {0.9f, 0.9f, 0.1f, 0.5f});
  // One corner differs in colour and alpha, so the quad needs interpolation and no single fill can
  // stand for it.
  shaded.v[2].color = {0.1f, 0.2f, 0.9f, 0.9f};
  Quad otherWay = Upright(6.5f, 3.25f, 31.75f, 35.5f, {0.3f, 0.8f, 0.6f, 0.45f});
  // The rectangle stays the same, but the list now starts at (x1, y1) and the triangles meet along
  // the other diagonal.
  std::rotate(std::begin(otherWay.v), std::begin(otherWay.v) + 1, std::end(otherWay.v));
  std::vector<Quad> fractions;
  // The steps differ in x and y, so edges fall on many combinations of pixel fractions. Heights
  // grow from 0.2 by 0.23, which leaves the first four quads thinner than a pixel (0.89 at i = 3,
  // 1.12 at i = 4).
  for (int i = 0; i < 40; ++i) {
    const float x = -2.3f + float(i) * 0.37f, y = float(i) * 0.29f - 1.1f;
    fractions.push_back(Upright(x, y, x + 3 + float(i) * 0.41f, y + 0.2f + float(i) * 0.23f,
                                {float(i % 5) * 0.25f, 0.6f, float(i % 3) * 0.5f, 0.35f + float(i % 4) * 0.2f}));
  }
  // Quads within a case overlap in places and are translucent, so their order matters. The case
  // with the slanted and shaded quads puts plain ones before and after them in the same batch, so
  // switching between ways of drawing must keep that order.
  return {
      {"a dim over the whole frame", {Upright(0, 0, kW, kH, dim)}},
      {"at every fraction of a pixel, some thinner than one", fractions},
      {"opaque, half-transparent and clear bars at fractions of a pixel",
       {Upright(2.4f, 3.6f, 20.7f, 9.2f, {1, 0.5f, 0.25f, 1}), Upright(5.5f, 1.5f, 44.5f, 30.5f, {0.2f, 0.4f, 1, 0.5f}),
        Upright(12, 12, 30, 30, {1, 1, 1, 0})}},
      {"reaching past the frame's edges", {Upright(-10, -6, 20, 50, dim), Upright(30, 20, 70, 60, {1, 1, 0, 0.3f})}},
      {"corners listed from another one", {otherWay}},
      {"not upright, or not one colour: drawn as triangles",
       {Upright(0, 0, kW, kH, dim), turned, shaded, Upright(3, 30, 40, 36, dim)}},
      {"thinner than a pixel", {Upright(8, 2, 8.6f, 38, dim), Upright(1, 20.2f, 46, 20.9f, {1, 0, 0, 0.8f})}},
      {"inside a clip", {Upright(0, 0, kW, kH, dim), Upright(10.5f, 4, 38, 33, {0, 1, 0, 0.6f})}, true},
  };
}

// Covers x 7 to 31 and y 9 to 25, which cuts both quads of the clipped case.
const SDL_Rect kClip{7, 9, 25, 17};

SDL_Color Bytes(engine::Color c) {
  // Rounds to nearest instead of truncating: an alpha of 0.588 is 149.94 and becomes 150.
  const auto b = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// What SDL made of the same draws before: the white picture's triangles as they are.
std::vector<uint8_t> DrawnBySdl(Uint32 format, const Case& c) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  const auto texture = [&](const engine::PixelImage& img) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    SDL_UpdateTexture(t, nullptr, img.rgba.data(), img.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  };
  SDL_Texture* white = texture(White());
  SDL_Texture* stripes = texture(Stripes());
  const auto draw = [&](SDL_Texture* t, const Batch& b) {
    std::vector<SDL_Vertex> out;
    for (const engine::Vertex& v : b.vertices)
      out.push_back({{v.position.x, v.position.y}, Bytes(v.color), {v.uv.x, v.uv.y}});
    SDL_RenderGeometry(r, t, out.data(), int(out.size()), b.indices.data(), int(b.indices.size()));
  };
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  // The bytes of the backend's clear colour: 0.2, 0.5 and 0.3 times 255 give 51, 127.5 and 76.5,
  // with the halves rounded up.
  SDL_SetRenderDrawColor(r, 51, 128, 77, 255);
  SDL_RenderClear(r);
  Batch field, plain;
  field.Add(Upright(0, 0, kW, kH, {1, 1, 1, 1}));
  for (const Quad& q : c.quads) plain.Add(q);
  draw(stripes, field);
  // Set only after the field is drawn, so pixels outside the clip hold stripes and a quad leaking
  // past it shows up.
  if (c.clipped) SDL_RenderSetClipRect(r, &kClip);
  draw(white, plain);
  std::vector<uint8_t> pixels(size_t(kW) * kH * 4);
  // A null rectangle reads the whole frame, so what lies outside the clip is compared too.
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), kW * 4);
  // Textures belong to the renderer and the renderer draws into the surface, so they are released
  // in that order.
  SDL_DestroyTexture(white);
  SDL_DestroyTexture(stripes);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return pixels;
}

// Repeats the steps of DrawnBySdl through the backend; a change to the clear colour, field, clip
// or draw order in one must be made in the other.
std::vector<uint8_t> DrawnByBackend(Uint32 format, const Case& c) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  engine::PixelImage out;
  {
    // Lives in an inner block so that the texture handles and then the backend are gone before the
    // renderer is destroyed; the picture is declared outside to outlive them.
    engine::SdlRenderBackend backend(r);
    const auto white = backend.CreateTexture(White());
    const auto stripes = backend.CreateTexture(Stripes());
    Batch field, plain;
    field.Add(Upright(0, 0, kW, kH, {1, 1, 1, 1}));
    for (const Quad& q : c.quads) plain.Add(q);
    backend.BeginFrame({0.2f, 0.5f, 0.3f, 1});
    backend.DrawTriangles(stripes.get(), field.vertices.data(), int(field.vertices.size()), field.indices.data(),
                          int(field.indices.size()));
    const engine::RectF clip{float(kClip.x), float(kClip.y), float(kClip.w), float(kClip.h)};
    if (c.clipped) backend.SetClip(&clip);
    backend.DrawTriangles(white.get(), plain.vertices.data(), int(plain.vertices.size()), plain.indices.data(),
                          int(plain.indices.size()));
    backend.SetClip(nullptr);
    backend.EndFrame();
    EXPECT_TRUE(backend.ReadPixels(out));
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return out.rgba;
}

// "" when the same, else how many pixels differ and the first of them.
std::string Differences(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
  int count = 0;
  std::string first;
  // Steps by whole pixels and stops with the shorter buffer, so neither is read past its end.
  for (size_t i = 0; i + 4 <= got.size() && i + 4 <= want.size(); i += 4) {
    if (std::equal(&got[i], &got[i] + 4, &want[i])) continue;
    if (count++ == 0) {
      // Turns the byte offset back into a position: i = 404 is pixel 101, which is x = 5, y = 2 in
      // rows of 48. The channels follow as got/want pairs.
      first = " first at (" + std::to_string(i / 4 % kW) + ", " + std::to_string(i / 4 / kW) + "):";
      for (size_t k = 0; k < 4; ++k) first += " " + std::to_string(got[i + k]) + "/" + std::to_string(want[i + k]);
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
}

TEST(PlainQuadTest, FilledQuadsLookAsTheWhitePictureDrawnOverThemDid) {
  // One format without alpha and two with it, which differ in channel order.
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ": " + c.name);
      // Each call makes its own surface and renderer, so no state passes between cases. Comparing
      // with an empty string makes a failure print the differing pixels.
      EXPECT_EQ(Differences(DrawnByBackend(format, c), DrawnBySdl(format, c)), "");
    }
  }
}

}  // namespace
