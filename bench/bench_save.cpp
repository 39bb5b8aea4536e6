// A save as play makes it: the money differs at every save, so SQLite has changed pages to
// write and sync. Each round saves through the game and then writes the same bytes in one
// bare SQLite transaction into a database of the same schema and settings beside it; the
// two are timed pair by pair in the same run, so the shared machine's load falls on both.
#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FullSave.h"
#include "engine/Engine.h"
#include "game/core/BigFloat.h"
#include "game/core/Singleton.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerDataSystem.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using bench::FullSave;

// The same table, journal and sync as the game's store, written with nothing around it.
class RawStore {
 public:
  explicit RawStore(const fs::path& path) {
    sqlite3_open(path.c_str(), &db_);
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
          "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)"})
      sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(
        db_,
        "INSERT INTO settings(key, int_value, text_value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, text_value = excluded.text_value",
        -1, &set_, nullptr);
  }
  ~RawStore() {
    sqlite3_finalize(set_);
    sqlite3_close(db_);
  }
  RawStore(const RawStore&) = delete;
  RawStore& operator=(const RawStore&) = delete;

  // Both slots and the flag in one transaction.
  void Write(const std::string& text, bool flag) {
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    Set("GameSave1", nullptr, &text);
    Set("GameSave2", nullptr, &text);
    const long long value = flag ? 1 : 0;
    Set("IsLoadBackupData", &value, nullptr);
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  }

 private:
  void Set(const char* key, const long long* whole, const std::string* text) {
    sqlite3_bind_text(set_, 1, key, -1, SQLITE_STATIC);
    if (whole) sqlite3_bind_int64(set_, 2, *whole);
    if (text) sqlite3_bind_text(set_, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    sqlite3_step(set_);
    sqlite3_reset(set_);
    sqlite3_clear_bindings(set_);
  }
  sqlite3* db_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
};

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

void BM_SaveAgainstRawTransaction(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "featherloop-bench-save-pairs";
  fs::remove_all(folder);
  fs::create_directories(folder / "game");
  {
    engine::EngineConfig config;
    config.catalogRoot = FEATHERLOOP_DEFAULT_CATALOG;
    config.dataFolder = folder / "game";
    auto engine = std::make_unique<engine::Engine>(std::move(config));
    if (!engine->Settings().IsPersistent()) state.SkipWithError("the game's store fell back to memory");
    auto& save = game::PlayerDataSystem::Instance();
    save.Data() = FullSave();
    RawStore raw(folder / "raw.db");
    game::BigFloat money("98765432109876543210987654321");
    const game::BigFloat lap(1234567);
    std::vector<double> gameTimes, rawTimes;
    gameTimes.reserve(state.max_iterations);
    rawTimes.reserve(state.max_iterations);
    bool flag = false;
    for (auto _ : state) {
      money = money + lap;
      save.SetMoney(money);
      const auto t0 = Clock::now();
      save.Save();
      const auto t1 = Clock::now();
      const std::string text = game::SaveText(save.Data());
      const auto t2 = Clock::now();
      raw.Write(text, flag = !flag);
      const auto t3 = Clock::now();
      gameTimes.push_back(Microseconds(t1 - t0));
      rawTimes.push_back(Microseconds(t3 - t2));
    }
    const double game = Median(gameTimes), bare = Median(rawTimes);
    state.counters["game_p50_us"] = game;
    state.counters["raw_p50_us"] = bare;
    state.counters["game/raw"] = game / bare;
    engine.reset();
    game::SingletonRegistry::ResetAll();
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_SaveAgainstRawTransaction)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
