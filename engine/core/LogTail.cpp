/*
 * Registers a sink that writes lines of one level into a ring of strings, with the running count
 * choosing the slot.
 */
#include "engine/core/LogTail.h"

namespace engine {

LogTail::LogTail(LogLevel level, size_t capacity)
    : level_(level),
      ring_(capacity == 0 ? 1 : capacity),
      sinkId_(Log::AddSink([this](LogLevel l, std::string_view text) {
        if (l == level_) Keep(text);
      })) {}

LogTail::~LogTail() { Log::RemoveSink(sinkId_); }

void LogTail::Keep(std::string_view text) {
  ring_[count_ % ring_.size()].assign(text);
  ++count_;
}

std::vector<std::string> LogTail::Lines() const {
  const size_t kept = count_ < ring_.size() ? count_ : ring_.size();
  std::vector<std::string> out;
  out.reserve(kept);
  // Capacity 3 after 5 lines: k runs 2, 3, 4 and reads slots 2, 0, 1, oldest first.
  for (size_t k = count_ - kept; k < count_; ++k) out.push_back(ring_[k % ring_.size()]);
  return out;
}

}  // namespace engine
