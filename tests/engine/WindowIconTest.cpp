// The window shows the game's icon from the catalog; an unreadable icon is one message
// and the window goes on with the system's icon.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "engine/render/PixelImage.h"
#include "engine/render/WindowIcon.h"
#include "engine/storage/Files.h"

namespace {

class WindowIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dummy video driver (set for every test) opens windows without a display.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("icon", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window = nullptr;
};

TEST_F(WindowIconTest, TheCatalogsIconIsASquarePictureTheWindowTakes) {
  const auto path = testing_support::BuiltCatalog() / "Icon/featherloop.png";
  std::string error;
  EXPECT_TRUE(engine::SetWindowIcon(window, path, error)) << error;
  const auto file = engine::ReadWholeFile(path);
  ASSERT_TRUE(file);
  engine::PixelImage icon;
  ASSERT_TRUE(engine::DecodeImage(file->data(), file->size(), icon, error)) << error;
  EXPECT_EQ(icon.width, 256);
  EXPECT_EQ(icon.height, 256);
  // Rounded corners show the desktop behind; the middle is drawn.
  EXPECT_EQ(icon.At(0, 0)[3], 0);
  EXPECT_EQ(icon.At(128, 128)[3], 255);
}

TEST_F(WindowIconTest, AnUnreadableIconIsOneMessageNamingTheFile) {
  const auto folder = testing_support::FreshFolder("window-icon");
  std::ofstream(folder / "text.png") << "not a picture";
  for (const auto& path : {folder / "missing.png", folder / "text.png"}) {
    std::string error;
    EXPECT_FALSE(engine::SetWindowIcon(window, path, error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  }
}

}  // namespace
