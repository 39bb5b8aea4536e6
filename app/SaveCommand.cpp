/*
 * Runs the save commands: the words after save become a SaveArgs, the data folder is found and
 * locked, and Export, Import or Check does the work and gives the exit status. Once there is work
 * to do, each opens a SaveSession, which puts an engine and fresh singletons on the folder, and
 * asks it for a store problem before touching a slot. The save services are reached through those
 * singletons, so the session has to outlive their use. Results go to out and complaints to err, so
 * an exported code can be piped.
 */
#include "app/SaveCommand.h"

#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Files.h"
#include "game/core/Singleton.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SLMaster.h"
#include "game/save/SaveCode.h"
#include "game/save/SaveSummary.h"
#include "game/save/SettingsSystem.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct SaveArgs {
  std::string verb;
  std::string code;  // import's; "-" reads it from standard input
  std::string dataDir;
  bool dev = false;
};

// Each failure sets error and returns false through the comma operator. args[0] is the word save
// itself, so the verb is args[1] and options start at index 2.
bool ParseSaveArgs(const std::vector<std::string>& args, SaveArgs& out, std::string& error) {
  if (args.size() < 2) return error = "save needs export, import CODE or check", false;
  out.verb = args[1];
  if (out.verb != "export" && out.verb != "import" && out.verb != "check")
    return error = "save needs export, import CODE or check, not '" + out.verb + "'", false;
  bool haveCode = false;
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--data-dir") {
      if (i + 1 >= args.size()) return error = "--data-dir needs DIR", false;
      out.dataDir = args[++i];
    } else if (a == "--dev") {
      out.dev = true;
    } else if (out.verb == "import" && !haveCode && (a == "-" || a.rfind("--", 0) != 0)) {
      // Only the first free word of an import lands here. A second one, or a word starting with
      // two dashes that is no known option, falls through to the error below.
      out.code = a;
      haveCode = true;
    } else {
      return error = "save " + out.verb + ": unexpected '" + a + "' (see featherloop --help)", false;
    }
  }
  if (out.verb == "import" && !haveCode)
    return error = "save import needs the code (or - to read it from the input)", false;
  return true;
}

// An engine on the data folder, with the save service of the game on it, as a start of the
// game would have them; the log is kept for the messages.
class SaveSession {
 public:
  // The singletons are reset before the engine is made, so no service left from earlier in the
  // process is still tied to another engine or folder.
  SaveSession(const fs::path& folder, bool dev) {
    game::SingletonRegistry::ResetAll();
    engine::EngineConfig config;
    config.dataFolder = folder;
    config.developmentMode = dev;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
  }
  // The services go first, while the engine they were used with still exists.
  ~SaveSession() {
    game::SingletonRegistry::ResetAll();
    engine_.reset();
  }
  SaveSession(const SaveSession&) = delete;
  SaveSession& operator=(const SaveSession&) = delete;

  // Empty when the store can be used; else why not.
  std::string StoreProblem() {
    const engine::SettingsStore& store = game::SettingsSystem::Store();
    if (store.IsLocked()) return "the save store '" + store.Path() + "' is held by another program";
    return {};
  }
  const engine::LogCapture& Log() const { return log_; }

 private:
  // Declared before the engine so that it is built first and destroyed last, and is there for what
  // the engine logs while starting and closing.
  engine::LogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
};

// A dev save counts as present when either of its two files exists, since one slot may be enough
// to load. The error code overload keeps exists from throwing; a path that cannot be examined
// counts as no save.
bool HasSave(const fs::path& folder, bool dev) {
  std::error_code ec;
  if (dev)
    return fs::exists(folder / game::EditorMaster::FileName1, ec) ||
           fs::exists(folder / game::EditorMaster::FileName2, ec);
  return fs::exists(folder / "settings.db", ec);
}

std::string Describe(const game::SaveSummary& s) {
  return "level " + std::to_string(s.level) + ", money " + s.money + ", highest bird " +
         (s.maxBird.empty() ? std::string("none") : s.maxBird) + ", " + std::to_string(s.birds) +
         " on the board, left at " + s.savedAt.ToIso8601();
}

void ErrorsTo(const engine::LogCapture& log, std::ostream& err) {
  for (const std::string& line : log.Errors()) err << "  " << line << "\n";
}

int Export(const SaveArgs& a, const fs::path& folder, std::ostream& out, std::ostream& err) {
  if (!HasSave(folder, a.dev)) {
    err << "featherloop: " << folder.string() << " holds no save to export\n";
    return 1;
  }
  SaveSession session(folder, a.dev);
  if (const std::string problem = session.StoreProblem(); !problem.empty()) {
    err << "featherloop: " << problem << "\n";
    return 1;
  }
  // Load gives nothing when no slot yields a save; the reasons are then in the session's log,
  // which is printed under the message.
  const std::optional<game::PlayerData> data = game::SLMaster::GetSLMaster()->Load();
  if (!data) {
    err << "featherloop: no save slot of " << folder.string() << " can be read (see featherloop save check):\n";
    ErrorsTo(session.Log(), err);
    return 1;
  }
  out << game::SaveCode::Make(game::SaveText(*data)) << "\n";
  return 0;
}

int Import(const SaveArgs& a, const fs::path& folder, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string code = a.code;
  if (code == "-") {
    // No more than a code can be: the rest would be refused anyway.
    code.clear();
    std::istreambuf_iterator<char> it(in), end;
    // Reading stops one character past the limit, not at it: with a limit of 10 it would keep 11,
    // so input that is too long stays too long instead of being cut to an acceptable length.
    for (; it != end && code.size() <= game::SaveCode::kMaxCodeLength; ++it) code += *it;
  }
  SaveSession session(folder, a.dev);
  if (const std::string problem = session.StoreProblem(); !problem.empty()) {
    err << "featherloop: " << problem << "; nothing was changed\n";
    return 1;
  }
  // Records the code leaves out are made as the game makes them for a new game.
  game::PlayerData data = game::SLMaster::GetSLMaster()->NewData();
  // The offset is taken from the new game's close time before Read fills data. Nothing has been
  // replaced yet, so a refused code leaves the save as it was.
  const game::SaveCodeRead read = game::SaveCode::Read(code, data.CloseAppTime.OffsetSeconds(), data);
  if (!read.Ok()) {
    err << "featherloop: refused: " << game::SaveCode::FaultText(read.fault) << " (" << read.detail
        << "); nothing was changed\n";
    return 1;
  }
  game::PlayerDataSystem& players = game::PlayerDataSystem::Instance();
  players.Init();
  std::string kept, error;
  // Replace sets kept to where the old save went, or error to the reason it failed.
  if (!players.Replace(data, kept, error)) {
    err << "featherloop: the save could not be taken in: " << error << "\n";
    ErrorsTo(session.Log(), err);
    return 1;
  }
  out << "Imported the save: " << Describe(game::SaveSummary::Of(data)) << ".\nThe save it replaced is kept in " << kept
      << "\n";
  return 0;
}

// A folder without a save is no fault and gives 0. Otherwise a repaired store and each unreadable
// slot add one to bad, so a repaired store with one unreadable slot reports 2 faults and exits
// with 1.
int Check(const SaveArgs& a, const fs::path& folder, std::ostream& out, std::ostream& err) {
  if (!HasSave(folder, a.dev)) {
    out << folder.string() << " holds no save yet: a new game starts there.\n";
    return 0;
  }
  SaveSession session(folder, a.dev);
  if (const std::string problem = session.StoreProblem(); !problem.empty()) {
    err << "featherloop: " << problem << "\n";
    return 1;
  }
  int bad = 0;
  const engine::SettingsStore& store = game::SettingsSystem::Store();
  // Dev saves lie in files of their own, so the state of the settings store says nothing about
  // them.
  if (!a.dev && !store.Repaired().empty()) {
    out << "The settings store was damaged: it was repaired, the old file is kept in " << store.Repaired() << "\n";
    ++bad;
  }
  const std::unique_ptr<game::SLMaster> slots = game::SLMaster::GetSLMaster();
  for (const game::SLMaster::SlotReport& slot : slots->Inspect()) {
    out << slot.name << (slot.primary ? " (read first)" : " (backup)") << ": ";
    // Read as the game reads a slot: what the text leaves out is a new game's.
    game::PlayerData data = slots->NewData();
    // Both data and this offset are made anew for each slot, so values parsed from one slot cannot
    // show up in the next.
    const int32_t offset = data.CloseAppTime.OffsetSeconds();
    // The first reason found is kept: the slot's own error, then missing, then empty. The text is
    // parsed only when none applies, and a failed parse puts its own reason in why.
    std::string why = slot.error;
    if (why.empty() && !slot.exists) why = "missing";
    if (why.empty() && slot.text.empty()) why = "empty";
    if (why.empty() && game::ParseSaveText(slot.text, offset, data, why)) {
      out << "good: " << Describe(game::SaveSummary::Of(data)) << "\n";
      continue;
    }
    out << "CANNOT BE READ: " << why << "\n";
    ++bad;
  }
  // Differing slots are only reported; they do not add to the fault count or change the exit
  // status.
  out << (slots->SlotsEqual() ? "Both slots hold the same save.\n" : "The slots differ.\n");
  if (bad > 0) err << "featherloop: the save store has " << bad << " fault(s)\n";
  return bad > 0 ? 1 : 0;
}

}  // namespace

bool IsSaveCommand(const std::vector<std::string>& args) { return !args.empty() && args[0] == "save"; }

std::string SaveCommandHelp() {
  return "\nThe save, without starting the game (--data-dir DIR and --dev as for the game):\n"
         "  featherloop save export      print the save code of the save\n"
         "  featherloop save import CODE check the code and take its save in (CODE - reads it\n"
         "                               from the input); the save it replaces goes to recovered/\n"
         "  featherloop save check       read each save slot and say what it holds; exit 1 when\n"
         "                               one cannot be read\n";
}

int RunSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  SaveArgs a;
  std::string error;
  if (!ParseSaveArgs(args, a, error)) {
    err << "featherloop: " << error << "\n";
    return 2;
  }
  fs::path folder;
  // Only import can stop here for want of a usable folder. The other two take the path as it is,
  // even if nothing exists there.
  if (a.verb == "import") {
    folder = engine::ResolveDataFolder(a.dataDir, error);
    if (folder.empty()) {
      err << "featherloop: " << error << "\n";
      return 2;
    }
  } else {
    folder = engine::DataFolderPath(a.dataDir);
  }
  // A game playing on the folder would write its own save over an import, and its slots
  // may be half written while a check reads them.
  std::error_code ec;
  // The lock is held until this function returns, so it covers the whole command. A folder that
  // does not exist is not locked; export and check then find no save in it.
  std::optional<engine::DataFolderLock> lock;
  if (fs::is_directory(folder, ec)) lock.emplace(folder);
  if (lock && lock->InUse()) {
    err << "featherloop: " << lock->InUseMessage() << "\n";
    return 2;
  }
  // The session's lines (what each slot held, which one was read) are for the game's log,
  // not this output; errors are shown where they matter.
  engine::Log::SetEcho(false, false);
  const int status = a.verb == "export"   ? Export(a, folder, out, err)
                     : a.verb == "import" ? Import(a, folder, in, out, err)
                                          : Check(a, folder, out, err);
  // This sets fixed values and does not bring back whatever echo settings the caller had.
  engine::Log::SetEcho(false, true);
  return status;
}

}  // namespace app
