#include "engine/platform/SdlLargeBlocks.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// SDL's large blocks are mapped on their own, its small ones come from the C library; each
// is given back where it came from, whatever SDL asks of it.
namespace {

using engine::SdlLargeBlocks;
constexpr size_t kLarge = SdlLargeBlocks::kLarge;

void Fill(void* p, size_t size) {
  auto* b = static_cast<uint8_t*>(p);
  for (size_t i = 0; i < size; i += 4093) b[i] = uint8_t(i / 4093 + 1);
  b[size - 1] = 0x5a;
}

// The bytes Fill wrote up to size, for the first `kept` of them.
bool Holds(const void* p, size_t size, size_t kept) {
  const auto* b = static_cast<const uint8_t*>(p);
  for (size_t i = 0; i < kept; i += 4093)
    if (b[i] != uint8_t(i / 4093 + 1)) return false;
  return kept < size || b[size - 1] == 0x5a;
}

class SdlLargeBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    void* before = SDL_malloc(64);  // from the C library before: still freed there
    SdlLargeBlocks::Install();
    SDL_free(before);
    mappedBefore_ = SdlLargeBlocks::MappedNow();
  }
  void TearDown() override { EXPECT_EQ(SdlLargeBlocks::MappedNow(), mappedBefore_); }
  size_t mappedBefore_ = 0;
};

TEST_F(SdlLargeBlocksTest, ALargeBlockIsMappedOnHugePageBoundsAndCallocsAreZero) {
  const size_t size = kLarge * 3 + 5;
  void* p = SDL_malloc(size);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % kLarge, 0u);
  EXPECT_EQ(SdlLargeBlocks::MappedNow(), mappedBefore_ + 1);
  Fill(p, size);
  EXPECT_TRUE(Holds(p, size, size));
  auto* z = static_cast<uint8_t*>(SDL_calloc(kLarge / 16, 16));
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(SdlLargeBlocks::MappedNow(), mappedBefore_ + 2);
  EXPECT_TRUE(std::all_of(z, z + kLarge, [](uint8_t b) { return b == 0; }));
  void* small = SDL_malloc(kLarge - 1);
  EXPECT_EQ(SdlLargeBlocks::MappedNow(), mappedBefore_ + 2);
  SDL_free(small);
  SDL_free(z);
  SDL_free(p);
  EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);  // the size overflows
}

TEST_F(SdlLargeBlocksTest, ReallocKeepsTheBytesAcrossEveryKindOfBlock) {
  struct Case {
    size_t from, to;
  };
  const Case cases[] = {
      {1000, kLarge + 7},             // small to large
      {kLarge + 7, kLarge * 4},       // large to larger
      {kLarge * 4, kLarge + 1},       // large to smaller, still large: kept in place
      {kLarge * 2, 100},              // large to small
      {kLarge * 2, kLarge * 2 - 50},  // into the same mapped length
      {500, 2000},                    // small to small
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    void* p = SDL_malloc(c.from);
    ASSERT_NE(p, nullptr);
    Fill(p, c.from);
    void* q = SDL_realloc(p, c.to);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(Holds(q, c.from, std::min(c.from, c.to)));
    if (c.from >= kLarge && c.to >= kLarge && c.to <= c.from) {
      EXPECT_EQ(q, p);
    }
    SDL_free(q);
    EXPECT_EQ(SdlLargeBlocks::MappedNow(), mappedBefore_);
  }
}

TEST_F(SdlLargeBlocksTest, BeyondTheBlocksItKeepsTrackOfTheCLibraryServes) {
  std::vector<void*> blocks;
  for (size_t i = 0; i < SdlLargeBlocks::kMaxMapped + 3; ++i) {
    blocks.push_back(SDL_malloc(kLarge));  // not touched: only address space
    ASSERT_NE(blocks.back(), nullptr);
  }
  EXPECT_EQ(SdlLargeBlocks::MappedNow(), SdlLargeBlocks::kMaxMapped);
  Fill(blocks.back(), kLarge);
  EXPECT_TRUE(Holds(blocks.back(), kLarge, kLarge));
  for (void* p : blocks) SDL_free(p);
}

// What the software renderer makes its textures of.
TEST_F(SdlLargeBlocksTest, ASurfaceOfAnAtlasSizeIsMadeZeroFilledAndFreed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2048, 1024, 32, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(SdlLargeBlocks::MappedNow(), mappedBefore_ + 1);
  const auto* px = static_cast<const uint8_t*>(s->pixels);
  EXPECT_TRUE(std::all_of(px, px + size_t(s->pitch) * size_t(s->h), [](uint8_t b) { return b == 0; }));
  SDL_FreeSurface(s);
}

}  // namespace
