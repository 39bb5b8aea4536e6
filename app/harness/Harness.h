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
#include "engine/core/Log.h"

namespace app {

class Harness {
 public:
  static constexpr double kStep = 1.0 / 60.0;

  explicit Harness(Options options);
  ~Harness();
  // 0: every expect held; 1: an expect failed; 2: a script or command-line error.
  int Run();

  // For tests: run a scenario text directly.
  int RunText(const std::string& text);
  nlohmann::json Dump();
  GameInstance* Game() { return game_.get(); }

 private:
  enum class Outcome { Ok, Failed, Error, End };

  bool StartGame();
  void StopGame(bool quit);
  // Frames no longer run once the game has given up its start (no catalog).
  void Frame();
  bool GameGaveUp() const { return game_ && game_->Engine().lifecycle.HasFailed(); }
  bool GameAskedToQuit() const { return game_ && game_->Engine().lifecycle.QuitAsked(); }
  Outcome Execute(const ScenarioCommand& c);
  Outcome Pointer(const ScenarioCommand& c);
  Outcome GameTarget(const ScenarioCommand& c);
  void TapAt(engine::Vec2 p);
  void DragBetween(engine::Vec2 p, engine::Vec2 q, double seconds);
  bool SeedSave(std::string& error);
  Outcome Expect(const ScenarioCommand& c, const Token& path, const Token& op, const Token& value);
  Outcome Until(const ScenarioCommand& c);
  Outcome Press(const ScenarioCommand& c);
  bool ToScreen(float x, float y, engine::Vec2& out);
  bool WriteDump(const std::string& path);
  std::filesystem::path OutputFile(const std::string& text) const;
  void Report(const ScenarioCommand& c, const std::string& message);

  Options options_;
  std::filesystem::path dataFolder_;
  engine::DateTime now_;
  engine::DateTime clockBase_;  // the wall clock at the last jump; frames count from it
  long framesSinceBase_ = 0;
  engine::VirtualWallClock* clock_ = nullptr;
  std::unique_ptr<GameInstance> game_;
  engine::LogCapture log_;
  int failures_ = 0;
  int expects_ = 0;
};

}  // namespace app
