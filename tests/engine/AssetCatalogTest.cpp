/*
 * Exercises the asset catalog on small folders made for each test: listing, loading text, pictures
 * and fonts, and refusing bad addresses or contents. A load is awaited inside a routine started on
 * the scheduler and completes during a later tick, so the tests start a routine, tick the engine
 * and then look at what it wrote. When a load fails, the routine ends at its await and the reason
 * goes to the log, which is why the tests watch both a finished flag and the captured log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"

namespace {

class AssetCatalogTest : public testing_support::EngineFixture {
 protected:
  // The files are written before the engine is made, since a catalog whose root holds no files
  // reports a problem.
  void SetUp() override {
    root = testing_support::FreshFolder("catalog");
    std::filesystem::create_directories(root / "Table");
    std::filesystem::create_directories(root / "Template" / "Game");
    std::ofstream(root / "Table" / "BirdTable.json") << R"({"Bird1_1":{}})";
    std::ofstream(root / "Template" / "Game" / "Bird.json") << "{}";
    std::ofstream(root / "Template" / "Game" / "Box.json") << "{}";
    // A real file just outside the root, so that a refused "../outside.txt" cannot be mistaken for
    // a missing one.
    std::ofstream(root.parent_path() / "outside.txt") << "secret";
    engine_ = MakeEngine(root);
  }
  std::filesystem::path root;
};

// The address is taken by value because the routine outlives the call that starts it. The two
// references must stay valid until it ends. finished is set after the await, so it stays false
// when the load fails.
engine::Async<void> ReadInto(std::string address, std::string& out, bool& finished) {
  out = co_await engine::AssetCatalog::Current()->LoadText(std::move(address));
  finished = true;
}

TEST_F(AssetCatalogTest, ListsEverythingUnderAFolder) {
  EXPECT_EQ(E().assets.List("Template/Game"),
            (std::vector<std::string>{"Template/Game/Bird.json", "Template/Game/Box.json"}));
  EXPECT_EQ(E().assets.List("Template/Game/").size(), 2u);
  // A folder name cut short matches nothing: List goes by whole path parts, not by a plain text
  // prefix.
  EXPECT_TRUE(E().assets.List("Template/Gam").empty());
  EXPECT_TRUE(E().assets.Exists("Table/BirdTable.json"));
}

TEST_F(AssetCatalogTest, ALoadCompletesOnTheMainThreadInALaterTick) {
  std::string text;
  bool finished = false;
  E().scheduler.StartDetached(ReadInto("Table/BirdTable.json", text, finished));
  // StartDetached has returned, but the routine is still waiting at its await; the text arrives
  // only within Tick.
  EXPECT_FALSE(finished);
  Tick();
  EXPECT_TRUE(finished);
  EXPECT_EQ(text, R"({"Bird1_1":{}})");
}

// A PNG's opening: the signature, then the IHDR chunk with the width and height. What
// follows here is no picture at all; only a decoder would notice.
std::string PngHeader(uint32_t width, uint32_t height) {
  std::string s = "\x89PNG\r\n\x1a\n";
  // The explicit length keeps the zero bytes, which would otherwise end the literal at once. 0x0d
  // is 13, the size of the IHDR data: four bytes each for width and height, and five more.
  s += std::string("\0\0\0\x0d", 4) + "IHDR";
  // PNG numbers are big-endian, highest byte first: 2048 becomes 00 00 08 00.
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xff);
  // Eight bits a channel, colour type 6 (RGBA), then three zero bytes. "CRC!" is not the chunk's
  // real checksum, so a load that accepts this header does not verify it.
  s += std::string("\x08\x06\0\0\0", 5) + "CRC!" + "no pixels follow";
  return s;
}

engine::Async<void> LoadPicture(std::string address, engine::Vec2i& size, bool& finished) {
  engine::Engine& e = *engine::Engine::Current();
  auto texture = co_await e.assets.LoadTexture(std::move(address), e.render.Backend());
  size = {texture->Width(), texture->Height()};
  finished = true;
}

// The headless game's backend wants no pixels: a picture load reads the size from the
// file's header and decodes nothing (at start that was most of the time).
TEST_F(AssetCatalogTest, ABackendThatWantsNoPixelsGetsAPicturesSizeFromItsHeaderAlone) {
  // The rest of the test depends on this: a backend that wants pixels would have to decode the
  // file, and there are none in it.
  ASSERT_FALSE(E().render.Backend().WantsPixels());
  std::ofstream(root / "Table" / "Atlas.png", std::ios::binary) << PngHeader(2048, 1280);
  engine::Vec2i size{0, 0};
  bool finished = false;
  E().scheduler.StartDetached(LoadPicture("Table/Atlas.png", size, finished));
  Tick(2);
  ASSERT_TRUE(finished);
  EXPECT_EQ(size.x, 2048);
  EXPECT_EQ(size.y, 1280);
}

TEST_F(AssetCatalogTest, APictureWhoseHeaderIsNoPngIsRefusedNamingWhy) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // The text is 40 bytes, longer than a full header, so it fails by content and not by length.
  // Cutting at 20 keeps the signature (8), chunk length (4), type (4) and width (4) but loses the
  // height. Offset 12 is where the chunk type starts, after signature and length. The last two
  // have a well-formed header with a size out of range: a zero width, and a height of 2^30.
  const Case cases[] = {
      {"text", std::string(40, 'x'), "not a PNG picture"},
      {"cut short", PngHeader(64, 64).substr(0, 20), "not a PNG picture"},
      {"no IHDR first",
       [] {
         std::string s = PngHeader(64, 64);
         s.replace(12, 4, "IDAT");
         return s;
       }(),
       "a PNG without its header"},
      {"no width", PngHeader(0, 64), "a PNG of 0 x 64 pixels"},
      {"too tall", PngHeader(64, 1u << 30), "a PNG of 64 x 1073741824 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites the same file, and the log capture below is new each time, so the count
    // of one belongs to this case alone.
    std::ofstream(root / "Table" / "Bad.png", std::ios::binary | std::ios::trunc) << c.bytes;
    engine::LogCapture log;
    engine::Vec2i size{0, 0};
    bool finished = false;
    E().scheduler.StartDetached(LoadPicture("Table/Bad.png", size, finished));
    Tick(2);
    EXPECT_FALSE(finished);
    EXPECT_EQ(log.CountContaining("cannot load asset 'Table/Bad.png': " + std::string(c.reason)), 1);
  }
}

TEST_F(AssetCatalogTest, AMissingAssetLogsOnceAndEndsTheWaitingRoutine) {
  engine::LogCapture log;
  std::string text = "untouched";
  bool finished = false;
  engine::RoutineHandle h = E().scheduler.StartDetached(ReadInto("Table/Nope.json", text, finished));
  Tick(3);
  EXPECT_FALSE(finished);
  // The routine must be gone, not left waiting for a load that will never complete.
  EXPECT_FALSE(E().scheduler.IsRunning(h));
  EXPECT_EQ(log.CountContaining("Table/Nope.json"), 1);
  EXPECT_EQ(text, "untouched");
}

TEST_F(AssetCatalogTest, AddressesThatWouldLeaveTheRootAreRefusedAndNothingIsRead) {
  // Not all of these leave the root: "Table//BirdTable.json" and "./Table/BirdTable.json" would
  // reach an existing file, but are refused because an address has to be in its plain form.
  // Backslashes, a drive letter and an empty address are refused too.
  const char* refused[] = {"../outside.txt",        "Table/../../outside.txt", "/etc/passwd", "Table//BirdTable.json",
                           "Table\\BirdTable.json", "./Table/BirdTable.json",  "C:/x",        ""};
  for (const char* address : refused) {
    engine::LogCapture log;
    std::string text;
    bool finished = false;
    E().scheduler.StartDetached(ReadInto(address, text, finished));
    // Checked before the tick: a refused address never becomes a load.
    EXPECT_EQ(E().assets.InFlight(), 0u) << address;
    Tick();
    EXPECT_FALSE(finished) << address;
    EXPECT_TRUE(text.empty()) << address;
    EXPECT_TRUE(log.Contains("refused")) << address;
  }
}

TEST_F(AssetCatalogTest, ARootThatIsNoFolderOrHoldsNoFilesIsReported) {
  engine::AssetCatalog missing(root / "does-not-exist", true);
  EXPECT_EQ(missing.FileCount(), 0u);
  EXPECT_EQ(missing.Problem(), "is not a folder");
  // A subfolder alone does not count; the root must hold at least one file.
  std::filesystem::create_directories(root / "empty" / "Table");
  EXPECT_EQ(engine::AssetCatalog(root / "empty", true).Problem(), "holds no files");
  EXPECT_EQ(E().assets.Problem(), "");
}

}  // namespace

namespace {

TEST(AssetCatalogLinks, AFileThatIsALinkIsListedWhereTheLinkStands) {
  const auto root = testing_support::FreshFolder("catalog-links");
  std::filesystem::create_directories(root / "Font");
  // The target lies outside the root and has another name and extension, so the expected listing
  // can only come from the link itself.
  const auto elsewhere = testing_support::FreshFolder("catalog-links-target") / "real.ttc";
  std::ofstream(elsewhere) << "font bytes";
  std::filesystem::create_symlink(elsewhere, root / "Font" / "Linked.ttf");
  engine::AssetCatalog catalog(root, true);
  EXPECT_EQ(catalog.List("Font"), (std::vector<std::string>{"Font/Linked.ttf"}));
}

}  // namespace

namespace {

engine::Async<void> LoadFontInto(std::string address, std::shared_ptr<engine::FontAsset>& out) {
  out = co_await engine::AssetCatalog::Current()->LoadFont(std::move(address));
}

// Fonts are mapped, not read into memory: the two CJK names of the catalog link to one
// collection; a file that is no font is refused by name.
TEST(AssetCatalogFonts, FontsAreMappedUnderEveryNameAndOneThatIsNoFontIsRefused) {
  const auto root = testing_support::FreshFolder("catalog-fonts");
  std::filesystem::create_directories(root / "Font");
  std::filesystem::copy_file(testing_support::BuiltCatalog() / "EngineTest" / "EngineLatin.ttf",
                             root / "Font" / "Real.ttf");
  std::filesystem::create_symlink(root / "Font" / "Real.ttf", root / "Font" / "Alias.ttf");
  std::ofstream(root / "Font" / "Broken.ttf") << "no font here";
  engine::EngineConfig config;
  config.catalogRoot = root;
  config.deterministicLoads = true;
  // The test builds its own engine over this root; config is moved from here and must not be used
  // afterwards.
  engine::Engine e(std::move(config));
  std::shared_ptr<engine::FontAsset> real, alias, broken;
  engine::LogCapture log;
  e.scheduler.StartDetached(LoadFontInto("Font/Real.ttf", real));
  e.scheduler.StartDetached(LoadFontInto("Font/Alias.ttf", alias));
  e.scheduler.StartDetached(LoadFontInto("Font/Broken.ttf", broken));
  for (int i = 0; i < 3; ++i) e.Tick(1.0 / 60);
  ASSERT_TRUE(real && alias);
  EXPECT_NE(real->Face(20), nullptr);
  EXPECT_NE(alias->Face(20), nullptr);
  EXPECT_TRUE(real->HasGlyph(U'A'));
  // The failed load ends its routine before the assignment, so the pointer keeps its initial null.
  EXPECT_EQ(broken, nullptr);
  EXPECT_EQ(log.CountContaining("cannot load font 'Font/Broken.ttf'"), 1);
  std::string why;
  // Open returns null and puts the reason into why, instead of throwing.
  EXPECT_EQ(engine::MappedFile::Open(root / "Font" / "Missing.ttf", why), nullptr);
  EXPECT_EQ(why, "no such asset");
  // Mapping accepts any file, even this one; it is the font load above that refuses it.
  const auto mapped = engine::MappedFile::Open(root / "Font" / "Broken.ttf", why);
  ASSERT_TRUE(mapped);
  // Mapped bytes have no closing zero, so the text is built with the explicit size.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(mapped->Data()), mapped->Size()), "no font here");
}

}  // namespace
