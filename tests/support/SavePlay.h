#pragma once
// Plays a short scenario through the harness from a save made for it: the tutorial tips,
// the level and the place records, then the moves and what must hold after them.
#include <fstream>
#include <ostream>
#include <string>

#include "EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"

namespace testing_support {

struct SaveCase {
  const char* name;
  int tips;            // the tutorial's flag set
  int level;           // 1: four places and room for one runner; 3: six places, three runners
  const char* places;  // the save's place records
  const char* moves;   // scenario lines
  const char* expect;  // scenario lines
  const char* money = "1000";
};

inline void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

inline std::string PlaceRecords(std::initializer_list<std::pair<int, const char*>> records) {
  std::string out = "{";
  for (const auto& [i, r] : records) out += (out.size() > 1 ? "," : "") + ("\"" + std::to_string(i) + "\":") + r;
  return out + "}";
}

// Place records the board cases share: the dragged bird on place 0, and beside it a bird
// it merges with, one it does not, or a box.
inline constexpr const char* kBird = R"({"BirdID":"Bird1_1"})";
inline const std::string kTwoSame = PlaceRecords({{0, kBird}, {1, kBird}});
inline const std::string kSameAndOther = PlaceRecords({{0, kBird}, {1, R"({"BirdID":"Bird1_2"})"}});
inline const std::string kWithBox = PlaceRecords({{0, kBird}, {1, R"({"BoxType":1,"BirdID":"Bird1_3"})"}});

// Harness options that start the game from the case's save.
inline app::Options SaveOptions(const SaveCase& c) {
  app::Options o;
  o.headless = true;
  o.dataDir = FreshFolder(std::string("save-") + c.name).string();
  o.seed = 5;
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  o.save = o.dataDir + "/seed.json";
  std::ofstream(o.save) << R"({"FeatureTip":)" << c.tips << R"(,"SceneDatas":{"1":{"Money":")" << c.money
                        << R"(","Level":)" << c.level
                        << R"(,"BirdHave":["Bird1_1","Bird1_2","Bird1_40"],"MaxBird":"Bird1_2","PlaceState":)"
                        << c.places << "}}}";
  return o;
}

// 0 when every expect held (the harness's exit status).
inline int PlaySave(const SaveCase& c) {
  return app::Harness(SaveOptions(c))
      .RunText(std::string("until started == true 5\nwait 0.5\n") + c.moves + "\nwait 0.7\n" + c.expect +
               "\nexpect dragging == false\nexpect errors.length == 0\n");
}

}  // namespace testing_support
