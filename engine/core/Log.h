#pragma once
// The platform log: two levels, information and error. Lines go to every sink; the
// default sink echoes to stderr. Tests capture lines with LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Returns an id for RemoveSink. Sinks are called on the thread that logs.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Whether lines are echoed to stderr (errors always are unless quiet).
  static void SetEcho(bool infoToStderr, bool errorsToStderr);
};

// Collects every line logged while it lives; for tests and the harness's error list.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  std::vector<std::string> Errors() const;
  bool Contains(std::string_view fragment) const;
  int CountContaining(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  int sinkId_;
};

}  // namespace engine
