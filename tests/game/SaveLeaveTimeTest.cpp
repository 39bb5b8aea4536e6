// The offline clock in the save: a leave time that cannot be read costs the player the
// hours away, never the save. It reads as the time of loading (no time away), with one
// error naming it, and every other member is read as written.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/save/PlayerData.h"

namespace {

using namespace game;

TEST(SaveLeaveTimeTest, AnUnreadableLeaveTimeCountsNoTimeAwayAndKeepsTheRest) {
  const engine::DateTime loading = *engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00");
  for (const char* leftAt : {R"("yesterday")", R"("2026-13-01T00:00:00+09:00")", "5", "null", R"({"at":1})"}) {
    SCOPED_TRACE(leftAt);
    const std::string text = std::string(R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"1234","LeaveStageTime":)") +
                             leftAt + R"(,"Level":4,"MaxBird":"Bird1_3"}}})";
    engine::LogCapture log;
    PlayerData d(loading);
    std::string error;
    ASSERT_TRUE(ParseSaveText(text, 9 * 3600, d, error)) << error;
    const SceneData& s = d.SceneDatas.at(1);
    EXPECT_EQ(s.LeaveStageTime, loading);
    EXPECT_EQ(s.Money, "1234");
    EXPECT_EQ(s.Level, 4);
    EXPECT_EQ(s.MaxBird, "Bird1_3");
    EXPECT_EQ(d.FeatureTip, 495);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].rfind("PlayerData.SceneDatas.1.LeaveStageTime: ", 0), 0u) << log.Errors()[0];
  }
}

}  // namespace
