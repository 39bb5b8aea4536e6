#pragma once
// Save slots that refuse to be written while their text stays readable, as a full or
// failing disk leaves them: a settings-store key guarded by a trigger that aborts every
// write of it, or a save file whose temporary beside it cannot be created (a folder in
// its way; a read-only file would not stop a test that runs as root).
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace testing_support {

namespace detail {
inline bool ExecOn(const std::filesystem::path& db, const std::string& sql) {
  sqlite3* handle = nullptr;
  bool ok = sqlite3_open(db.c_str(), &handle) == SQLITE_OK &&
            sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(handle);
  return ok;
}
inline std::string TriggerName(const std::string& key, const char* what) { return "refuse_" + key + "_" + what; }
}  // namespace detail

// Every later write of key into the store at db fails; its current row stays.
inline bool RefuseStoreKey(const std::filesystem::path& db, const std::string& key) {
  std::string sql = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT);";
  for (const char* what : {"INSERT", "UPDATE"})
    sql += "CREATE TRIGGER " + detail::TriggerName(key, what) + " BEFORE " + what + " ON settings WHEN NEW.key = '" +
           key + "' BEGIN SELECT RAISE(ABORT, 'the disk refuses'); END;";
  return detail::ExecOn(db, sql);
}

inline bool AllowStoreKey(const std::filesystem::path& db, const std::string& key) {
  return detail::ExecOn(db, "DROP TRIGGER " + detail::TriggerName(key, "INSERT") + ";DROP TRIGGER " +
                                detail::TriggerName(key, "UPDATE") + ";");
}

// The atomic write of file goes through file + ".tmp": a folder there stops it.
inline bool RefuseFile(const std::filesystem::path& file) {
  return std::filesystem::create_directories(file.string() + ".tmp");
}

inline bool AllowFile(const std::filesystem::path& file) { return std::filesystem::remove(file.string() + ".tmp"); }

}  // namespace testing_support
