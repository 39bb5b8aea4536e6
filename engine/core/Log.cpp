/*
 * Keeps one process-wide list of sinks and the two echo switches behind a single mutex. Logging,
 * adding or removing a sink and changing the echo each take that mutex, so threads may mix them
 * freely. LogCapture is a sink that appends to its own list of lines and unregisters itself when
 * destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool echoInfo = false;
  bool echoErrors = true;
};

// Built on first use, so static objects of other files can log before main.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if ((level == LogLevel::Error && s.echoErrors) || (level == LogLevel::Info && s.echoInfo)) {
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]", static_cast<int>(text.size()),
                 text.data());
  }
  // Sinks run with the mutex held and it is not recursive: a sink that logs, or adds or removes a
  // sink, would deadlock.
  for (auto& [id, sink] : s.sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.emplace_back(s.nextId, std::move(sink));
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEcho(bool infoToStderr, bool errorsToStderr) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echoInfo = infoToStderr;
  s.echoErrors = errorsToStderr;
}

// The sink captures this, which is why the class can't be copied; lines_ is declared before
// sinkId_ and so exists before the first line can arrive.
LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<std::string> LogCapture::Errors() const {
  std::vector<std::string> out;
  for (const Line& line : lines_)
    if (line.level == LogLevel::Error) out.push_back(line.text);
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::CountContaining(std::string_view fragment) const {
  int n = 0;
  for (const Line& line : lines_)
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
