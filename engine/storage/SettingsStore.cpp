#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {

struct SettingsStore::Db {
  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* setInt = nullptr;
  sqlite3_stmt* setText = nullptr;
  sqlite3_stmt* del = nullptr;
  sqlite3_stmt* keys = nullptr;

  ~Db() {
    for (sqlite3_stmt* s : {get, setInt, setText, del, keys}) sqlite3_finalize(s);
    if (db) sqlite3_close(db);
  }
  bool Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
  }
  bool Prepare(const char* sql, sqlite3_stmt** out, std::string& error) {
    if (sqlite3_prepare_v2(db, sql, -1, out, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
  }
  bool Setup(std::string& error) {
    return Prepare("SELECT int_value, text_value FROM settings WHERE key = ?1", &get, error) &&
           Prepare(
               "INSERT INTO settings(key, int_value, text_value) VALUES(?1, ?2, NULL) "
               "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, text_value = NULL",
               &setInt, error) &&
           Prepare(
               "INSERT INTO settings(key, int_value, text_value) VALUES(?1, NULL, ?2) "
               "ON CONFLICT(key) DO UPDATE SET text_value = excluded.text_value, int_value = NULL",
               &setText, error) &&
           Prepare("DELETE FROM settings WHERE key = ?1", &del, error) &&
           Prepare("SELECT key FROM settings ORDER BY key", &keys, error);
  }
};

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)";

void Bind(sqlite3_stmt* s, int index, const std::string& text) {
  sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Runs a prepared write and resets it; false with the reason when it was refused.
bool Step(sqlite3* db, sqlite3_stmt* s, std::string& error) {
  const int rc = sqlite3_step(s);
  // The message belongs to the failed step: read it before the reset.
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return rc == SQLITE_DONE;
}

bool StepLogged(sqlite3* db, sqlite3_stmt* s, const char* what) {
  std::string error;
  if (Step(db, s, error)) return true;
  Log::Error(std::string("settings store: ") + what + " failed: " + error);
  return false;
}
}  // namespace

SettingsStore::SettingsStore() { Open(":memory:"); }

SettingsStore::SettingsStore(const std::string& path) : path_(path) {
  if (Open(path)) {
    persistent_ = true;
    return;
  }
  Log::Error("settings store '" + path + "' cannot be used (" + openError_ +
             "); nothing is written to it, settings last for this run only");
  Open(":memory:");
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::Open(const std::string& path) {
  auto db = std::make_unique<Db>();
  std::string error;
  // Open without creating first: an existing file must prove it is a database before
  // anything is written to it.
  int rc = sqlite3_open_v2(path.c_str(), &db->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc == SQLITE_CANTOPEN && path != ":memory:") {
    sqlite3_close(db->db);
    db->db = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &db->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                         nullptr);
  }
  if (rc != SQLITE_OK) {
    openError_ = db->db ? sqlite3_errmsg(db->db) : "cannot open";
    return false;
  }
  sqlite3_extended_result_codes(db->db, 1);
  if (!db->Exec("SELECT count(*) FROM sqlite_master", error) || !db->Exec("PRAGMA journal_mode=WAL", error) ||
      !db->Exec("PRAGMA synchronous=FULL", error) || !db->Exec(kSchema, error) || !db->Setup(error)) {
    openError_ = error;
    return false;
  }
  db_ = std::move(db);
  return true;
}

bool SettingsStore::HasKey(const std::string& key) const {
  sqlite3_stmt* s = db_->get;
  Bind(s, 1, key);
  const bool found = sqlite3_step(s) == SQLITE_ROW;
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return found;
}

std::optional<long long> SettingsStore::FindInt(const std::string& key) const {
  sqlite3_stmt* s = db_->get;
  Bind(s, 1, key);
  std::optional<long long> out;
  if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 0) == SQLITE_INTEGER) out = sqlite3_column_int64(s, 0);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return out;
}

std::optional<std::string> SettingsStore::FindString(const std::string& key) const {
  sqlite3_stmt* s = db_->get;
  Bind(s, 1, key);
  std::optional<std::string> out;
  if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 1) == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    out = std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 1)));
  }
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return out;
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  const auto v = FindInt(key);
  return v ? static_cast<int>(*v) : fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto v = FindString(key);
  if (v) return std::move(*v);
  return fallback;
}

bool SettingsStore::SetInt(const std::string& key, long long value) {
  Bind(db_->setInt, 1, key);
  sqlite3_bind_int64(db_->setInt, 2, value);
  return StepLogged(db_->db, db_->setInt, "writing an integer");
}

bool SettingsStore::SetString(const std::string& key, const std::string& value) {
  Bind(db_->setText, 1, key);
  Bind(db_->setText, 2, value);
  return StepLogged(db_->db, db_->setText, "writing a text");
}

bool SettingsStore::WriteString(const std::string& key, const std::string& value, std::string& error) {
  Bind(db_->setText, 1, key);
  Bind(db_->setText, 2, value);
  return Step(db_->db, db_->setText, error);
}

bool SettingsStore::DeleteKey(const std::string& key) {
  Bind(db_->del, 1, key);
  return StepLogged(db_->db, db_->del, "deleting a key");
}

std::vector<std::string> SettingsStore::Keys() const {
  std::vector<std::string> out;
  sqlite3_stmt* s = db_->keys;
  while (sqlite3_step(s) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
  sqlite3_reset(s);
  return out;
}

}  // namespace engine
