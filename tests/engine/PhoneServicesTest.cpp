// The phone's services on the desktop and headless: the store page from a package
// identifier, the pictures folder a shared picture is kept in, and screen capture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopShareSheet.h"
#include "engine/platform/PhoneServices.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/storage/Files.h"

namespace {

using engine::DesktopShareSheet;

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
 public:
  // Without a value the variable is removed. The old value is copied into a string first, since
  // the pointer from getenv may not survive the change. The name is kept as a pointer only, so
  // pass a literal or something that outlives the object.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  // A variable that was not set before is removed again, which is not the same as leaving it
  // empty.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class FailingOpener final : public engine::IUrlOpener {
 public:
  // The comma sets the error and then returns false, as an opener does that cannot open the
  // address.
  bool Open(const std::string&, std::string& error) override { return error = "no browser", false; }
};

struct PackageCase {
  const char* id;
  bool opens;
};

// Upper case, digits and underscores pass, as in "org.example.Birds_2". Empty text, a leading dot,
// spaces, slashes and semicolons are refused before an address is built, each with one error.
TEST(PhoneServicesTest, TheStorePageIsOpenedOnlyForAPackageIdentifier) {
  const PackageCase cases[] = {
      {"com.featherloop.game", true}, {"org.example.Birds_2", true}, {"", false},        {"com.x/../y", false},
      {"com.feather loop", false},    {".com.game", false},          {"game;rm", false}, {"https://x.org", false},
  };
  for (const PackageCase& c : cases) {
    engine::LogCapture log;
    // With no opener the address is still recorded and the call succeeds, so the test can read the
    // address without a browser starting.
    engine::PhoneServices phone(nullptr, nullptr);
    EXPECT_EQ(phone.OpenStorePage(c.id), c.opens) << c.id;
    if (c.opens) {
      ASSERT_EQ(phone.OpenedUrls().size(), 1u) << c.id;
      EXPECT_EQ(phone.OpenedUrls()[0], "https://play.google.com/store/apps/details?id=" + std::string(c.id));
      EXPECT_TRUE(log.Errors().empty()) << c.id;
    } else {
      EXPECT_TRUE(phone.OpenedUrls().empty()) << c.id;
      EXPECT_EQ(log.Errors().size(), 1u) << c.id;
    }
  }
}

TEST(PhoneServicesTest, AnAddressThePlatformCannotOpenIsReportedOnce) {
  engine::LogCapture log;
  // The opener's own words have to end up in the log, so that the reader learns why nothing
  // opened.
  engine::PhoneServices phone(std::make_unique<FailingOpener>(), nullptr);
  EXPECT_FALSE(phone.OpenUrl("https://example.org/"));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("no browser"), std::string::npos);
  EXPECT_EQ(phone.OpenedUrls().size(), 1u);  // asked for, all the same
}

struct UserDirsCase {
  const char* text;
  const char* folder;  // relative to home when it starts without '/'; "" for none
};

// Works on text alone, with $HOME replaced by the folder passed in, so that home need not exist. A
// line commented out or a path that is neither absolute nor under $HOME names no folder.
TEST(DesktopShareSheetTest, ThePicturesFolderIsTheOneUserDirsNames) {
  const std::filesystem::path home = "/home/wren";
  const UserDirsCase cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", "Bilder"},
      {"  XDG_PICTURES_DIR=\"/srv/photos\"  \n", "/srv/photos"},
      {"XDG_PICTURES_DIR=\"$HOME\"", "."},
      {"# XDG_PICTURES_DIR=\"$HOME/Old\"\n", ""},
      {"XDG_PICTURES_DIR=\"Pictures\"", ""},
      {"", ""},
  };
  for (const UserDirsCase& c : cases) {
    const std::string want = c.folder;
    // "." stands for home itself and needs its own branch: home / "." is a different path when
    // compared, though it leads to the same folder.
    const std::filesystem::path expected = want.empty()     ? std::filesystem::path()
                                           : want == "."    ? home
                                           : want[0] == '/' ? std::filesystem::path(want)
                                                            : home / want;
    EXPECT_EQ(DesktopShareSheet::PicturesFolderFrom(c.text, home), expected) << c.text;
  }
}

TEST(DesktopShareSheetTest, TheEnvironmentThenUserDirsThenPictures) {
  const auto home = testing_support::FreshFolder("share-home");
  ScopedEnv homeEnv("HOME", home.string());
  // Removed so that the configuration is looked for in .config under the home set above, not in
  // that of whoever runs the test.
  ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
  {
    // Set in a block of its own, so the variable is restored before the steps below, which need it
    // absent.
    ScopedEnv pictures("XDG_PICTURES_DIR", "/srv/shots");
    EXPECT_EQ(DesktopShareSheet::PicturesFolder(), "/srv/shots");
  }
  ScopedEnv pictures("XDG_PICTURES_DIR", std::nullopt);
  // Neither the variable nor the file is there yet, so the plain Pictures folder under home is the
  // answer.
  EXPECT_EQ(DesktopShareSheet::PicturesFolder(), home / "Pictures");
  std::filesystem::create_directories(home / ".config");
  // The stream is a temporary and closes at the end of the statement, so the text is on disk
  // before the next line reads it.
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
  EXPECT_EQ(DesktopShareSheet::PicturesFolder(), home / "Fotos");
}

TEST(DesktopShareSheetTest, ASharedPictureIsKeptUnderTheLocalTimeAndNeverOverwritten) {
  const auto home = testing_support::FreshFolder("share-copy");
  // Only the variable names this folder; nothing here creates it, so sharing has to.
  ScopedEnv pictures("XDG_PICTURES_DIR", (home / "Pictures").string());
  const auto shot = home / "ScreenShot.png";
  std::ofstream(shot) << "picture";
  // This is 00:05:07 in UTC; the file name must carry 09-05-07, the time on the clock where the
  // player is.
  const auto now = *engine::DateTime::ParseIso8601("2026-12-23T09:05:07+09:00");
  DesktopShareSheet sheet;
  std::string error;
  const auto first = sheet.Share(shot, now, error);
  // The same second gives the same name, so the second copy gets "-2" and the first stays as it
  // was.
  const auto second = sheet.Share(shot, now, error);
  EXPECT_EQ(first, home / "Pictures" / "Featherloop-2026-12-23_09-05-07.png") << error;
  EXPECT_EQ(second, home / "Pictures" / "Featherloop-2026-12-23_09-05-07-2.png") << error;
  EXPECT_EQ(engine::ReadWholeFile(first).value_or(""), "picture");
  EXPECT_EQ(engine::ReadWholeFile(second).value_or(""), "picture");
}

TEST(DesktopShareSheetTest, APictureThatIsNotThereIsNotShared) {
  const auto home = testing_support::FreshFolder("share-missing");
  ScopedEnv pictures("XDG_PICTURES_DIR", (home / "Pictures").string());
  DesktopShareSheet sheet;
  std::string error;
  // An empty path is how a failed share is told, with the reason in the error text.
  EXPECT_TRUE(sheet.Share(home / "nothing.png", engine::DateTime(), error).empty());
  EXPECT_FALSE(error.empty());
}

// A capture is written after the frame is drawn; a renderer that draws nothing gives none.
class ScreenCaptureTest : public testing_support::EngineFixture {
 protected:
  // Left empty on purpose, without a call to the base, so no engine exists until Start has been
  // told whether to draw.
  void SetUp() override {}  // each test starts the engine it needs
  // Call before E() or Tick. The offscreen renderer has the same 120 x 200 as the device's screen,
  // so a captured picture can be checked against that size.
  void Start(bool draws) {
    engine::EngineConfig config;
    config.catalogRoot = testing_support::BuiltCatalog();
    config.device.screenSize = {120, 200};
    if (draws) config.renderBackend = engine::SdlRenderBackend::CreateOffscreen({120, 200});
    engine_ = std::make_unique<engine::Engine>(std::move(config));
  }
};

TEST_F(ScreenCaptureTest, TheNextDrawnFrameIsWrittenAsAPicture) {
  Start(true);
  const auto file = testing_support::FreshFolder("capture") / "ScreenShot.png";
  E().phone.CaptureScreen(file);
  // The call only asks for a capture; the file appears once a frame has been drawn, so a caller
  // must not expect it right away.
  EXPECT_FALSE(std::filesystem::exists(file));
  Tick();
  EXPECT_FALSE(E().phone.CapturePending());
  const auto bytes = engine::ReadWholeFile(file);
  ASSERT_TRUE(bytes.has_value());
  // Decoding the file shows that it is a complete picture, and its size that it covers the whole
  // screen.
  engine::PixelImage image;
  std::string error;
  ASSERT_TRUE(engine::DecodeImage(bytes->data(), bytes->size(), image, error)) << error;
  EXPECT_EQ(image.width, 120);
  EXPECT_EQ(image.height, 200);
}

TEST_F(ScreenCaptureTest, WithoutARendererNothingIsWrittenAndNothingIsWrong) {
  Start(false);
  // Begun after Start, so only errors logged from the capture onwards are counted.
  engine::LogCapture log;
  const auto file = testing_support::FreshFolder("capture-null") / "ScreenShot.png";
  E().phone.CaptureScreen(file);
  Tick(2);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
