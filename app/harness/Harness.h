#pragma once
// The headless harness: the real game without a window, on a fixed 1/60 s step and a
// virtual wall clock, driven by a scenario. Commands only inject what a player or the
// phone would and read the state back.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameInstance.h"
#include "app/harness/Scenario.h"
#include "engine/core/LogTail.h"
#include "engine/storage/DataFolderLock.h"

namespace app {

class Harness {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  // The dump lists the last error lines and counts them all: a day of play logging an
  // error a minute keeps a hundred lines, not fourteen hundred.
  static constexpr size_t kKeptErrors = 100;

  explicit Harness(Options options);
  ~Harness();
  // 0: every expect held; 1: an expect failed; 2: a script or command-line error, or
  // another copy of the game holds the data folder.
  int Run();

  // For tests: run a scenario text directly.
  int RunText(const std::string& text);
  nlohmann::json Dump();
  GameInstance* Game() { return game_.get(); }

  // Driving the harness command by command (a random-input driver): Begin prepares the
  // data folder (and --save) and starts the game; then each checked command runs with
  // Execute, as a scenario line would. False with the reason on stderr when it cannot start.
  enum class Outcome { Ok, Failed, Error, End };
  bool Begin();
  Outcome Execute(const ScenarioCommand& c);
  bool GameGaveUp() const { return game_ && game_->Engine().lifecycle.HasFailed(); }
  // The player chose to leave (the quit popup): no frame runs until a restart.
  bool GameAskedToQuit() const { return game_ && game_->Engine().lifecycle.QuitAsked(); }
  // The game took in a save from elsewhere and asks to start again from it: the command
  // that led there ends, and the game starts anew (without its save on quit) before the next.
  bool GameAskedToRestart() const { return game_ && game_->Engine().lifecycle.RestartAsked(); }
  // The clipboard's text, which outlives a run of the game as the system's does.
  const std::string& ClipboardText() const { return *clipboard_; }
  // Frame ticks run since the harness began, across restarts.
  long FramesRun() const { return framesRun_; }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  // The virtual wall clock.
  const engine::DateTime& Now() const { return now_; }

 private:
  bool StartGame();
  Outcome ExecuteCommand(const ScenarioCommand& c);
  Outcome Clipboard(const ScenarioCommand& c);
  void StopGame(bool quit);
  // Frames no longer run once the game has given up its start (no catalog).
  void Frame();
  Outcome Pointer(const ScenarioCommand& c);
  Outcome GameTarget(const ScenarioCommand& c);
  void TapAt(engine::Vec2 p);
  void DragBetween(engine::Vec2 p, engine::Vec2 q, double seconds);
  bool SeedSave(std::string& error);
  Outcome Expect(const ScenarioCommand& c, const Token& path, const Token& op, const Token& value);
  Outcome Until(const ScenarioCommand& c);
  Outcome Press(const ScenarioCommand& c);
  bool ClockCanMove(double seconds) const;
  bool ToScreen(float x, float y, engine::Vec2& out);
  bool WriteDump(const std::string& path);
  std::filesystem::path OutputFile(const std::string& text) const;
  void Report(const ScenarioCommand& c, const std::string& message);

  Options options_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<engine::DataFolderLock> folderLock_;  // held while the scenario runs
  engine::DateTime now_;
  engine::DateTime clockBase_;  // the wall clock at the last jump; frames count from it
  long framesSinceBase_ = 0;
  long framesRun_ = 0;
  engine::VirtualWallClock* clock_ = nullptr;
  std::unique_ptr<GameInstance> game_;
  engine::LogTail errors_{engine::LogLevel::Error, kKeptErrors};
  std::shared_ptr<std::string> clipboard_ = std::make_shared<std::string>();
  int failures_ = 0;
  int expects_ = 0;
};

}  // namespace app
