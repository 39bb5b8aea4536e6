/*
 * Tracks the current stream; nested streams must end in reverse order for the restored pointer to
 * hold.
 */
#include "engine/core/UpdateStream.h"

namespace engine {
namespace {
UpdateStream* gCurrent = nullptr;
}
UpdateStream::UpdateStream() : previous_(gCurrent) { gCurrent = this; }
UpdateStream::~UpdateStream() { gCurrent = previous_; }
UpdateStream* UpdateStream::Current() { return gCurrent; }
}  // namespace engine
