// The desktop's analytics file: one JSON object a line, and a file that cannot be written
// costs one error line a run, not the game.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/storage/Files.h"

namespace {

// Reads what is on disk now. A file that cannot be opened gives no lines, and a last line without
// a newline still counts.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The file is read while the sink is still alive, so an event must have reached the disk by the
// time CustomEvent returns, not only when the sink closes.
TEST(JsonLinesAnalyticsTest, EachEventIsOneObjectALineWithTimeNameDataAndUser) {
  const auto folder = testing_support::FreshFolder("analytics-lines");
  const auto file = folder / "analytics.jsonl";
  // The temporary stream closes at the end of this statement, so the earlier line is complete,
  // newline included, before the sink opens the file.
  std::ofstream(file) << R"({"time":"2026-12-22T20:00:00+09:00","name":"Earlier","data":{},"user":"u"})"
                      << "\n";
  // This clock moves only through Advance, so the times can be compared exactly: 09:00:00 plus 1.5
  // s is written as 09:00:01.5, with the +09:00 offset kept.
  engine::VirtualWallClock clock(*engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00"));
  engine::JsonLinesAnalytics sink(file, clock);
  sink.SetUserId("5e8e1091-3eb3-46c9-9da0-dad3c3be7f56");
  sink.CustomEvent("NewBird_2");
  clock.Advance(1.5);
  sink.CustomEvent("Rate1", {{"IsRate", true}});

  const std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 3u) << "the earlier line is kept, each event appended";
  const struct {
    const char* time;
    const char* name;
    nlohmann::json data;
  } expected[] = {{"2026-12-23T09:00:00+09:00", "NewBird_2", nlohmann::json::object()},
                  {"2026-12-23T09:00:01.5+09:00", "Rate1", {{"IsRate", true}}}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    const std::string& line = lines[i + 1];
    // ordered_json keeps the keys as written. Plain json sorts them, which would give data, name,
    // time, user and hide a wrong order.
    const nlohmann::ordered_json event = nlohmann::ordered_json::parse(line);
    ASSERT_TRUE(event.is_object()) << line;
    std::vector<std::string> keys;
    for (const auto& [key, value] : event.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "name", "data", "user"})) << line;
    EXPECT_EQ(event["time"], expected[i].time);
    EXPECT_EQ(event["name"], expected[i].name);
    // Reparsed as plain json to compare with the expected value. An event sent without data must
    // carry an empty object, not null.
    EXPECT_EQ(nlohmann::json::parse(event["data"].dump()), expected[i].data) << line;
    EXPECT_EQ(event["user"], "5e8e1091-3eb3-46c9-9da0-dad3c3be7f56");
  }
}

// A folder that cannot be written, a name taken by a folder, a full disk: whatever the reason, one
// error line naming the file, and every later event still reaches the recording.
TEST(JsonLinesAnalyticsTest, AFileThatCannotBeWrittenIsOneErrorARun) {
  const auto folder = testing_support::FreshFolder("analytics-failing");
  std::ofstream(folder / "plain-file") << "not a folder";
  std::filesystem::create_directories(folder / "analytics-folder.jsonl");
  const std::filesystem::path files[] = {
      folder / "plain-file" / "analytics.jsonl",  // its folder is a file: it cannot be opened
      folder / "analytics-folder.jsonl",          // a folder of that name
      "/dev/full",                                // a disk with no room left
  };
  for (const auto& file : files) {
    // /dev/full is not on every platform. Opening it succeeds and the failure comes only when the
    // bytes are written out, so it covers a path the other two files do not.
    if (file == "/dev/full" && !std::filesystem::exists(file)) continue;
    engine::VirtualWallClock clock(*engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00"));
    engine::LogCapture log;
    // The recording passes each event on to the file sink it owns and keeps its own copy, so three
    // failed writes still leave three recorded events.
    engine::RecordingAnalytics recording(std::make_unique<engine::JsonLinesAnalytics>(file, clock));
    recording.SetUserId("u");
    for (int i = 0; i < 3; ++i) recording.CustomEvent("NewBird_" + std::to_string(i + 2));
    // An assertion that ends the test here, because the next line reads the first error and needs
    // one to exist.
    ASSERT_EQ(log.Errors().size(), 1u) << file << ": " << testing::PrintToString(log.Errors());
    EXPECT_NE(log.Errors()[0].find(file.string()), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(recording.Events().size(), 3u) << file;
  }
}

TEST(InstallationIdTest, RandomUnlessSeededAndShapedAsAVersion4Uuid) {
  // The third group starts with the version digit 4, and the fourth with 8, 9, a or b, the variant
  // bits of a UUID.
  const std::regex uuid4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  const std::string a = engine::DeviceInfo::NewInstallationId(), b = engine::DeviceInfo::NewInstallationId();
  EXPECT_NE(a, b);
  EXPECT_EQ(engine::DeviceInfo::NewInstallationId(7), engine::DeviceInfo::NewInstallationId(7));
  EXPECT_NE(engine::DeviceInfo::NewInstallationId(7), engine::DeviceInfo::NewInstallationId(8));
  for (const std::string& id : {a, b, engine::DeviceInfo::NewInstallationId(7)})
    EXPECT_TRUE(std::regex_match(id, uuid4)) << id;
}

}  // namespace
