#pragma once
// Reading the game's own ".rgba" pictures (RawPixelsFormat.h) straight into the memory
// that will hold them: no buffer in between and nothing zero-filled first.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// The picture's size from its header, after checking that the file holds exactly that
// many pixels. False (and why) for a file that is missing, not such a picture, cut short
// or longer than its header says.
bool ReadRawPictureSize(const std::filesystem::path& file, Vec2i& size, std::string& error);

// The pixels of a picture of the given size into out, rows `pitch` bytes apart. False
// (and why) when the file no longer matches that size or cannot be read whole.
bool ReadRawPixels(const std::filesystem::path& file, Vec2i size, uint8_t* out, size_t pitch, std::string& error);

}  // namespace engine
