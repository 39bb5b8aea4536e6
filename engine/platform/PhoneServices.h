#pragma once
// The phone's services that the game asks for beyond the screen and the speaker: the
// app's page in the store, the share sheet and a capture of the screen. The platform
// parts (opening an address, sharing a file) lie behind interfaces, a desktop one a
// player uses and a headless one; this class keeps what was asked of them in this run,
// which the harness's state dump reads, and writes a requested capture once the frame
// has been drawn.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/IShareSheet.h"
#include "engine/platform/IUrlOpener.h"

namespace engine {

class RenderSystem;

class PhoneServices {
 public:
  PhoneServices(std::unique_ptr<IUrlOpener> urls, std::unique_ptr<IShareSheet> share);

  // The store's link to an app's page; {0} is the app's package identifier.
  std::string storeLinkFormat = "https://play.google.com/store/apps/details?id={0}";

  // Opens the store page of the app with that package identifier. An identifier that is
  // not one (letters, digits, '.' and '_') is refused with an error and nothing opens.
  bool OpenStorePage(std::string_view packageId);
  bool OpenUrl(const std::string& url);
  // Hands the file to the share sheet: where it went (for a note to the player), or empty.
  std::filesystem::path ShareFile(const std::filesystem::path& file, const DateTime& now);

  // The next frame drawn is written to file as a PNG. A renderer that draws nothing (the
  // null backend) gives no frame: then nothing is written.
  void CaptureScreen(std::filesystem::path file) { captureFile_ = std::move(file); }
  bool CapturePending() const { return !captureFile_.empty(); }
  // After the render stage.
  void WriteCapture(RenderSystem& render);

  const std::vector<std::string>& OpenedUrls() const { return urls_; }
  const std::vector<std::string>& SharedFiles() const { return shared_; }

  static bool IsPackageId(std::string_view id);

 private:
  std::unique_ptr<IUrlOpener> opener_;
  std::unique_ptr<IShareSheet> sheet_;
  std::filesystem::path captureFile_;
  std::vector<std::string> urls_;
  std::vector<std::string> shared_;
};

}  // namespace engine
