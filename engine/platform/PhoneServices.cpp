/*
 * Passes the game's requests to the opener and the share sheet, noting each one first and logging
 * those that fail. A store page is an address built from a checked identifier and opened through
 * OpenUrl. A capture is only remembered when asked for; WriteCapture carries it out later.
 */
#include "engine/platform/PhoneServices.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// A null service is replaced by its headless one, so the other methods call them without a check.
PhoneServices::PhoneServices(std::unique_ptr<IUrlOpener> urls, std::unique_ptr<IShareSheet> share)
    : opener_(urls ? std::move(urls) : std::make_unique<HeadlessUrlOpener>()),
      sheet_(share ? std::move(share) : std::make_unique<HeadlessShareSheet>()) {}

bool PhoneServices::IsPackageId(std::string_view id) {
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
  };
  // "com.example.game" passes; an empty text, ".game" and "game." do not.
  return !id.empty() && id.size() <= 255 && std::all_of(id.begin(), id.end(), allowed) && id.front() != '.' &&
         id.back() != '.';
}

bool PhoneServices::OpenStorePage(std::string_view packageId) {
  if (!IsPackageId(packageId)) {
    Log::Error("the store page is not opened: '" + std::string(packageId) + "' is no package identifier");
    return false;
  }
  // The allowed characters need no escaping in a link, so the identifier goes in as it is.
  return OpenUrl(Format(storeLinkFormat, packageId));
}

bool PhoneServices::OpenUrl(const std::string& url) {
  // Noted before the attempt, so OpenedUrls also lists addresses that failed to open.
  urls_.push_back(url);
  std::string error;
  if (opener_->Open(url, error)) return true;
  Log::Error("cannot open " + url + ": " + error);
  return false;
}

std::filesystem::path PhoneServices::ShareFile(const std::filesystem::path& file, const DateTime& now) {
  shared_.push_back(file.string());
  std::string error;
  std::filesystem::path where = sheet_->Share(file, now, error);
  if (where.empty()) Log::Error("cannot share " + file.string() + ": " + error);
  return where;
}

void PhoneServices::WriteCapture(RenderSystem& render) {
  if (captureFile_.empty()) return;
  // Takes the request and clears it at once, so a failed capture is not tried again on the next
  // frame.
  const std::filesystem::path file = std::exchange(captureFile_, {});
  PixelImage frame;
  if (!render.Capture(frame)) {
    Log::Info("no frame was drawn to capture: " + file.string() + " is not written");
    return;
  }
  std::string error;
  if (!SavePng(frame, file.string(), error))
    Log::Error("cannot write the screen capture " + file.string() + ": " + error);
}

}  // namespace engine
