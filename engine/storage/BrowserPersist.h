#pragma once
// In a browser the data folder lives in memory and is copied into the page's lasting
// storage (IndexedDB) when asked: after every committed write of the settings store, so a
// save that returned is kept across a reload. Elsewhere the files are the lasting storage
// and this does nothing.
struct sqlite3;

namespace engine {

class BrowserPersist {
 public:
  // Every commit on this connection asks the page to copy the data folder out.
  static void WatchCommits(sqlite3* db);
  // Asks the page now (the page joins the asks that come while a copy runs).
  static void Request();
};

}  // namespace engine
