#pragma once
// Keeps the last lines of one log level and counts all of them, for a long run that reads
// its errors back (the headless harness's dump): the capture of a day of play stays the
// size of its last few lines. A full tail reuses its oldest line's storage.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class LogTail {
 public:
  LogTail(LogLevel level, size_t capacity);
  ~LogTail();
  LogTail(const LogTail&) = delete;
  LogTail& operator=(const LogTail&) = delete;

  // The kept lines, oldest first: the last min(Count(), capacity) of the level.
  std::vector<std::string> Lines() const;
  // Every line of the level logged while the tail lived, kept or not.
  size_t Count() const { return count_; }
  size_t Capacity() const { return ring_.size(); }

 private:
  void Keep(std::string_view text);

  LogLevel level_;
  std::vector<std::string> ring_;
  size_t count_ = 0;
  int sinkId_;
};

}  // namespace engine
