#pragma once
// Persistent integers and texts by key, on SQLite: one row per key in
//   settings(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)
// with a WAL journal and synchronous FULL, so a write that returned survives a crash.
// Every statement is prepared; keys and values are bound, never spliced into SQL.
//
// Another program holding the database is waited for (a busy timeout of a few seconds
// on every statement); a write that still finds it held fails and the caller tries again
// later. A file that cannot be opened, is no database, or is another program's database
// is moved whole into recovered/ beside it, the rows SQLite can still read from it are
// carried over, and a fresh store is made (Repaired() says so). Only where that cannot be
// done (a read-only folder) does the store keep its values in memory for the run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SettingsStore {
 public:
  static constexpr int kBusyTimeoutMs = 3000;

  SettingsStore();  // in memory only
  // `stamp` names the copy of a broken file in recovered/ ("settings-<stamp>.db").
  explicit SettingsStore(const std::string& path, const std::string& stamp = "");
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // True when values reach the file; false when the store fell back to memory.
  bool IsPersistent() const { return persistent_; }
  // Another program held the database for longer than the busy timeout when it was
  // opened: nothing of it could be read, and the store works in memory.
  bool IsLocked() const { return locked_; }
  const std::string& OpenError() const { return openError_; }
  const std::string& Path() const { return path_; }
  // The file was unusable and has been replaced by a fresh store: where the old one went
  // (empty when nothing was repaired).
  const std::string& Repaired() const { return repairedTo_; }

  // A key's value read as text, whatever SQLite storage class holds it; `error` says why
  // a row that exists could not be read (found is then true and text empty).
  struct TextRead {
    bool found = false;
    std::string text;
    std::string error;
  };
  TextRead ReadText(const std::string& key) const;

  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  std::optional<long long> FindInt(const std::string& key) const;
  std::optional<std::string> FindString(const std::string& key) const;
  bool SetInt(const std::string& key, long long value);
  bool SetString(const std::string& key, const std::string& value);
  // As SetString and SetInt, but a refused write is not logged: the reason goes to error,
  // for a caller that reports the failure in its own words.
  bool WriteString(const std::string& key, const std::string& value, std::string& error);
  bool WriteInt(const std::string& key, long long value, std::string& error);
  bool DeleteKey(const std::string& key);
  // Writes that land together or not at all: Begin, the writes, Commit. A write or a
  // commit that fails leaves it to the caller to Rollback, which drops every write since
  // Begin. One transaction is also one sync of the journal instead of one per write.
  bool Begin(std::string& error);
  bool Commit(std::string& error);
  void Rollback();
  std::vector<std::string> Keys() const;

  // Ok; another program holds the file; the file is unusable (repaired); the disk fails.
  enum class OpenResult { Ok, Locked, Unusable, Failed };

 private:
  struct Db;
  OpenResult Open(const std::string& path);
  bool Repair(const std::string& stamp);
  std::unique_ptr<Db> db_;
  bool persistent_ = false;
  bool locked_ = false;
  std::string path_;
  std::string openError_;
  std::string repairedTo_;
};

}  // namespace engine
