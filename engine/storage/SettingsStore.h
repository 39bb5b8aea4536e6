#pragma once
// Persistent integers and texts by key, on SQLite: one row per key in
//   settings(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)
// with a WAL journal and synchronous FULL, so a write that returned survives a crash.
// Every statement is prepared; keys and values are bound, never spliced into SQL.
//
// A file that cannot be opened or is not a database is reported (naming the file) and
// left untouched; the store then keeps its values in memory for this run only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SettingsStore {
 public:
  SettingsStore();  // in memory only
  explicit SettingsStore(const std::string& path);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // True when values reach the file; false when the store fell back to memory.
  bool IsPersistent() const { return persistent_; }
  const std::string& OpenError() const { return openError_; }
  const std::string& Path() const { return path_; }

  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  std::optional<long long> FindInt(const std::string& key) const;
  std::optional<std::string> FindString(const std::string& key) const;
  bool SetInt(const std::string& key, long long value);
  bool SetString(const std::string& key, const std::string& value);
  // As SetString, but a refused write is not logged: the reason goes to error, for a
  // caller that reports the failure in its own words.
  bool WriteString(const std::string& key, const std::string& value, std::string& error);
  bool DeleteKey(const std::string& key);
  std::vector<std::string> Keys() const;

 private:
  struct Db;
  bool Open(const std::string& path);
  std::unique_ptr<Db> db_;
  bool persistent_ = false;
  std::string path_;
  std::string openError_;
};

}  // namespace engine
