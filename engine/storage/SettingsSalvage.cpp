/*
 * Rebuilds a settings database from whatever rows can still be read and keeps the old file aside.
 * The rows are read into memory and written to a new database beside the original; only when that
 * has succeeded is the original moved into the recovered folder and the new file renamed into its
 * place. An error before that move leaves the original where it was.
 */
#include "engine/storage/SettingsSalvage.h"

#include <sqlite3.h>

#include <filesystem>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// An absent number or text stands for a NULL column and is written back as NULL.
struct Row {
  std::string key;
  std::optional<long long> number;
  std::optional<std::string> text;
};

// The columns of ours that the settings table has: a table of another shape still gives
// the values it holds.
std::string SelectReadable(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  bool key = false, number = false, text = false;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(settings)", -1, &s, nullptr) == SQLITE_OK) {
    while (sqlite3_step(s) == SQLITE_ROW) {
      // Column 1 of each table_info row is the column's name.
      const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
      key = key || name == "key";
      number = number || name == "int_value";
      text = text || name == "text_value";
    }
  }
  sqlite3_finalize(s);
  // A key with no value column is of no use; the empty string tells ReadableRows that there is
  // nothing to select.
  if (!key || (!number && !text)) return "";
  // A missing column is replaced by a literal NULL so that positions stay fixed: a table without
  // text_value gives "SELECT key, int_value, NULL FROM settings".
  return std::string("SELECT key, ") + (number ? "int_value" : "NULL") + ", " + (text ? "text_value" : "NULL") +
         " FROM settings";
}

// Every row of the settings table that can still be read, up to the first that cannot.
std::vector<Row> ReadableRows(const std::string& path) {
  std::vector<Row> rows;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite can hand back a connection even when opening fails, and it still has to be closed.
    sqlite3_close(db);
    return rows;
  }
  const std::string select = SelectReadable(db);
  sqlite3_stmt* s = nullptr;
  if (!select.empty() && sqlite3_prepare_v2(db, select.c_str(), -1, &s, nullptr) == SQLITE_OK) {
    // Damage makes the step return something other than SQLITE_ROW, which ends the loop with the
    // rows gathered so far.
    while (sqlite3_step(s) == SQLITE_ROW) {
      // SQLite lets a TEXT primary key be NULL, and such a row could not be looked up by name.
      if (sqlite3_column_type(s, 0) == SQLITE_NULL) continue;
      Row row;
      row.key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      // A value of another type, such as a real or a text, is dropped, not converted.
      if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) row.number = sqlite3_column_int64(s, 1);
      if (sqlite3_column_type(s, 2) != SQLITE_NULL) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, 2));
        // SQLite returns a null pointer for a zero-length value, so this keeps an empty text
        // distinct from NULL. Taking the byte count preserves embedded zero bytes.
        row.text = bytes ? std::string(bytes, size_t(sqlite3_column_bytes(s, 2))) : std::string();
      }
      rows.push_back(std::move(row));
    }
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return rows;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  // The message is allocated by SQLite, so it is copied before being freed below.
  error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

// A fresh store at path holding the rows, in one transaction.
bool WriteFresh(const std::string& path, const std::vector<Row>& rows, std::string& error) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  if (!ok) error = db ? sqlite3_errmsg(db) : "cannot create it";
  // The synchronous setting has to come before BEGIN, as SQLite does not change it inside a
  // transaction. Each step runs only if those before it succeeded.
  ok = ok && Exec(db, "PRAGMA synchronous=FULL", error) &&
       Exec(db, "CREATE TABLE settings(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)", error) &&
       Exec(db, "BEGIN", error);
  sqlite3_stmt* insert = nullptr;
  // If the old table held a key twice, the row read last wins: 3 and then 5 leaves 5.
  ok = ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings(key, int_value, text_value) VALUES(?1, ?2, ?3)",
                                -1, &insert, nullptr) == SQLITE_OK;
  for (size_t i = 0; ok && i < rows.size(); ++i) {
    const Row& r = rows[i];
    sqlite3_bind_text(insert, 1, r.key.data(), int(r.key.size()), SQLITE_TRANSIENT);
    r.number ? sqlite3_bind_int64(insert, 2, *r.number) : sqlite3_bind_null(insert, 2);
    r.text ? sqlite3_bind_text(insert, 3, r.text->data(), int(r.text->size()), SQLITE_TRANSIENT)
           : sqlite3_bind_null(insert, 3);
    ok = sqlite3_step(insert) == SQLITE_DONE;
    // A statement must be reset before it can be bound again. Bindings outlive the reset, which is
    // why absent values are bound to NULL explicitly above.
    sqlite3_reset(insert);
  }
  // Exec fills error itself; this covers a failed prepare or insert, and reads the message before
  // later calls can replace it.
  if (!ok && error.empty()) error = sqlite3_errmsg(db);
  sqlite3_finalize(insert);
  ok = ok && Exec(db, "COMMIT", error);
  // Closing without a COMMIT rolls the transaction back.
  sqlite3_close(db);
  return ok;
}

void RemoveWithJournals(const std::string& path) {
  std::error_code ec;
  // The empty suffix removes the database itself. Files that are not there are no error.
  for (const char* end : {"", "-wal", "-shm", "-journal"}) fs::remove(path + end, ec);
}

// recovered/settings-<stamp>.db, or with -2, -3 … when that name is taken.
fs::path FreeName(const fs::path& folder, const std::string& stamp) {
  const std::string base = stamp.empty() ? "settings" : "settings-" + stamp;
  fs::path name = folder / (base + ".db");
  std::error_code ec;
  // symlink_status does not follow links, so even a dangling link counts as a taken name. With
  // stamp "a" the names tried are settings-a.db, settings-a-2.db, settings-a-3.db.
  for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n)
    name = folder / (base + "-" + std::to_string(n) + ".db");
  return name;
}

}  // namespace

std::optional<std::string> SalvageAndReplace(const std::string& path, const std::string& stamp, std::string& error) {
  // Finding no rows is not a failure: the fresh store then starts empty.
  const std::vector<Row> rows = ReadableRows(path);
  const std::string fresh = path + ".repair";
  // A leftover from an interrupted salvage would make CREATE TABLE fail.
  RemoveWithJournals(fresh);
  if (!WriteFresh(fresh, rows, error)) {
    RemoveWithJournals(fresh);
    error = "cannot make a fresh store: " + error;
    return std::nullopt;
  }
  std::error_code ec;
  const fs::path folder = fs::path(path).parent_path() / "recovered";
  fs::create_directories(folder, ec);
  const fs::path kept = FreeName(folder, stamp);
  // This overwrites any error from making the folder; if the folder is missing, the rename fails
  // and reports it.
  fs::rename(path, kept, ec);
  if (ec) {
    RemoveWithJournals(fresh);
    error = "cannot move it into " + folder.string() + ": " + ec.message();
    return std::nullopt;
  }
  // Its journals belong to it: a fresh store must not replay them.
  for (const char* end : {"-wal", "-shm", "-journal"}) {
    std::error_code missing;
    if (fs::exists(path + end, missing)) fs::rename(path + end, kept.string() + end, missing);
  }
  fs::rename(fresh, path, ec);
  if (ec) {
    error = "cannot put the fresh store in place: " + ec.message();
    std::error_code back;
    fs::rename(kept, path, back);
    RemoveWithJournals(fresh);
    return std::nullopt;
  }
  // The caller gets the place where the old database is now kept.
  return kept.string();
}

}  // namespace engine
