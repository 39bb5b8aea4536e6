#include "engine/storage/BrowserPersist.h"

#include <sqlite3.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

// SQLite's commit notice of a WAL journal, which comes once the commit is in the file.
// Taking it over ends SQLite's own checkpoints after 1,000 pages: they are run here.
int AfterCommit(void*, sqlite3* db, const char* name, int pages) {
  constexpr int kCheckpointPages = 1000;
  if (pages >= kCheckpointPages) sqlite3_wal_checkpoint(db, name);
  BrowserPersist::Request();
  return SQLITE_OK;
}

}  // namespace
#endif

void BrowserPersist::WatchCommits([[maybe_unused]] sqlite3* db) {
#ifdef __EMSCRIPTEN__
  sqlite3_wal_hook(db, AfterCommit, nullptr);
#endif
}

void BrowserPersist::Request() {
#ifdef __EMSCRIPTEN__
  // The page's shell defines the copy; a harness under node has none.
  EM_ASM({
    if (Module["persistData"]) Module["persistData"]();
  });
#endif
}

}  // namespace engine
