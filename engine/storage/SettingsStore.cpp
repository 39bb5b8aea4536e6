#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/BrowserPersist.h"
#include "engine/storage/SettingsSalvage.h"

namespace engine {

struct SettingsStore::Db {
  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* setInt = nullptr;
  sqlite3_stmt* setText = nullptr;
  sqlite3_stmt* del = nullptr;
  sqlite3_stmt* keys = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;

  ~Db() {
    for (sqlite3_stmt* s : {get, setInt, setText, del, keys, begin, commit, rollback}) sqlite3_finalize(s);
    if (db) sqlite3_close(db);
  }
  // The result code of the statement, with its message in error.
  int Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return rc;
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
           Prepare("SELECT key FROM settings ORDER BY key", &keys, error) &&
           // IMMEDIATE takes the write lock at once, so another program holding the file is
           // waited for at the start and not found halfway through the writes.
           Prepare("BEGIN IMMEDIATE", &begin, error) && Prepare("COMMIT", &commit, error) &&
           Prepare("ROLLBACK", &rollback, error);
  }
  // SQLite's own page check: SQLITE_OK when it says "ok", SQLITE_CORRUPT with the first
  // damage it found, else the code the check failed with.
  int QuickCheck(std::string& error) {
    sqlite3_stmt* s = nullptr;
    if (!Prepare("PRAGMA quick_check(1)", &s, error)) return sqlite3_errcode(db);
    int rc = sqlite3_step(s);
    const auto* text = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : nullptr;
    if (text && std::string(text) == "ok") {
      rc = SQLITE_OK;
    } else {
      error = std::string("it is damaged: ") + (text ? text : sqlite3_errmsg(db));
      if (text) rc = SQLITE_CORRUPT;
    }
    sqlite3_finalize(s);
    return rc;
  }
  // Another program's file: tables, none of them ours, or a settings table of other
  // columns. Checked before anything is written to it.
  bool IsForeign(std::string& error) {
    sqlite3_stmt* s = nullptr;
    if (!Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", &s, error))
      return false;
    bool tables = false, ours = false;
    while (sqlite3_step(s) == SQLITE_ROW) {
      tables = true;
      ours = ours || std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "settings";
    }
    sqlite3_finalize(s);
    if (tables && !ours) error = "it is another program's database (it has no settings table)";
    if (!ours) return tables;
    int columns = 0;
    if (!Prepare("PRAGMA table_info(settings)", &s, error)) return false;
    while (sqlite3_step(s) == SQLITE_ROW) {
      const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
      columns += name == "key" || name == "int_value" || name == "text_value";
    }
    sqlite3_finalize(s);
    if (columns != 3)
      error = "its settings table is not this game's (it lacks the key, int_value or text_value column)";
    return columns != 3;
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

// Another program holds the database; failures that say the file itself is unusable
// (not a database, damaged, no file that opens, not writable); anything else is the disk
// failing for now (full, an I/O error) and is never repaired.
enum class Failure { Busy, Broken, Other };
Failure Classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Failure::Busy;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_ERROR: return Failure::Broken;
    default: return Failure::Other;
  }
}

// A value of any storage class as its text: numbers in SQLite's own text form, a blob
// as its bytes.
std::string ColumnText(sqlite3_stmt* s, int column) {
  if (sqlite3_column_type(s, column) == SQLITE_BLOB) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

SettingsStore::OpenResult Result(int rc) {
  switch (Classify(rc)) {
    case Failure::Busy: return SettingsStore::OpenResult::Locked;
    case Failure::Broken: return SettingsStore::OpenResult::Unusable;
    default: return SettingsStore::OpenResult::Failed;
  }
}
}  // namespace

SettingsStore::SettingsStore() { Open(":memory:"); }

SettingsStore::SettingsStore(const std::string& path, const std::string& stamp) : path_(path) {
  OpenResult result = Open(path);
  if (result == OpenResult::Unusable && Repair(stamp)) result = Open(path);
  if (result == OpenResult::Ok) {
    persistent_ = true;
    return;
  }
  locked_ = result == OpenResult::Locked;
  Log::Error("settings store '" + path + "' cannot be used (" + openError_ +
             "); nothing is written to it, settings last for this run only");
  repairedTo_.clear();
  Open(":memory:");
}

SettingsStore::~SettingsStore() = default;

SettingsStore::OpenResult SettingsStore::Open(const std::string& path) {
  auto db = std::make_unique<Db>();
  std::string error;
  const bool memory = path == ":memory:";
  // Open without creating first: an existing file must prove it is a database before
  // anything is written to it.
  int rc = sqlite3_open_v2(path.c_str(), &db->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
  std::error_code ec;
  if (rc == SQLITE_CANTOPEN && !memory && !std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
    sqlite3_close(db->db);
    db->db = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &db->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                         nullptr);
  }
  if (rc != SQLITE_OK) {
    openError_ = db->db ? sqlite3_errmsg(db->db) : "cannot open";
    return Result(rc);
  }
  sqlite3_extended_result_codes(db->db, 1);
  // Another program's open transaction is waited for, on every statement.
  sqlite3_busy_timeout(db->db, kBusyTimeoutMs);
  rc = db->Exec("SELECT count(*) FROM sqlite_master", error);
  // A damaged page anywhere would fail a later read or write of the slots: it is found
  // now, while the pages that can still be read are carried over.
  if (rc == SQLITE_OK && !memory) rc = db->QuickCheck(error);
  if (rc != SQLITE_OK) {
    openError_ = error;
    return Result(rc);
  }
  if (db->IsForeign(error)) {
    openError_ = error;
    return OpenResult::Unusable;
  }
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kSchema}) {
    rc = db->Exec(sql, error);
    if (rc == SQLITE_OK) continue;
    openError_ = error;
    return Result(rc);
  }
  if (!db->Setup(error)) {
    openError_ = error;
    return Result(sqlite3_errcode(db->db));
  }
  BrowserPersist::WatchCommits(db->db);
  db_ = std::move(db);
  return OpenResult::Ok;
}

// The unusable file goes whole into recovered/, with the rows that can still be read
// carried over into a fresh store. The fresh store is made first and put in place last,
// so a failure on the way leaves the old file where it was.
bool SettingsStore::Repair(const std::string& stamp) {
  std::string error;
  const std::string why = openError_;
  std::optional<std::string> movedTo = SalvageAndReplace(path_, stamp, error);
  if (!movedTo) {
    Log::Error("settings store '" + path_ + "' is unusable (" + why + ") and could not be repaired: " + error);
    openError_ = why;
    return false;
  }
  repairedTo_ = *movedTo;
  Log::Error("settings store '" + path_ + "' was unusable (" + why + "); it is kept as '" + repairedTo_ +
             "' and a fresh store holds what could be read from it");
  return true;
}

SettingsStore::TextRead SettingsStore::ReadText(const std::string& key) const {
  sqlite3_stmt* s = db_->get;
  Bind(s, 1, key);
  TextRead out;
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    out.found = true;
    // The text column of any storage class; a value written as an integer otherwise.
    const int column = sqlite3_column_type(s, 1) != SQLITE_NULL ? 1 : 0;
    if (sqlite3_column_type(s, column) != SQLITE_NULL) {
      out.text = ColumnText(s, column);
      if (out.text.empty() && sqlite3_errcode(db_->db) == SQLITE_NOMEM) out.error = "out of memory";
    }
  } else if (rc != SQLITE_DONE) {
    out.found = true;
    out.error = sqlite3_errmsg(db_->db);
  }
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return out;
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
  if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 1) != SQLITE_NULL) out = ColumnText(s, 1);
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

bool SettingsStore::WriteInt(const std::string& key, long long value, std::string& error) {
  Bind(db_->setInt, 1, key);
  sqlite3_bind_int64(db_->setInt, 2, value);
  return Step(db_->db, db_->setInt, error);
}

bool SettingsStore::DeleteKey(const std::string& key) {
  Bind(db_->del, 1, key);
  return StepLogged(db_->db, db_->del, "deleting a key");
}

bool SettingsStore::Begin(std::string& error) { return Step(db_->db, db_->begin, error); }

bool SettingsStore::Commit(std::string& error) { return Step(db_->db, db_->commit, error); }

void SettingsStore::Rollback() {
  // A failed commit may already have rolled back on its own (an I/O error does).
  if (sqlite3_get_autocommit(db_->db)) return;
  std::string error;
  if (!Step(db_->db, db_->rollback, error)) Log::Error("settings store: dropping a transaction failed: " + error);
}

std::vector<std::string> SettingsStore::Keys() const {
  std::vector<std::string> out;
  sqlite3_stmt* s = db_->keys;
  while (sqlite3_step(s) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
  sqlite3_reset(s);
  return out;
}

}  // namespace engine
