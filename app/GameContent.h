#pragma once
// What a run of the executable plays: it registers its scenes and templates on a fresh
// engine, loads the first scene, and adds its own fields to the harness's state dump.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "engine/Engine.h"

namespace app {

class GameContent {
 public:
  virtual ~GameContent() = default;
  virtual void Install(engine::Engine& engine) = 0;
  virtual void Dump(engine::Engine& engine, nlohmann::json& out) { (void)engine, (void)out; }
  // World positions the harness aims the pointer at: "place" (centre of board place i),
  // "track" (the track's drop area), "sell" (the sell area), "runner" (runner i in
  // arrival order), "bonus" (the bonus object on the track). None when there is no such
  // thing.
  virtual std::optional<engine::Vec3> Target(engine::Engine& engine, const std::string& what, int index) {
    (void)engine, (void)what, (void)index;
    return std::nullopt;
  }
};

// The game, or with --test-scene the engine test scene.
std::unique_ptr<GameContent> MakeContent(const Options& options);

}  // namespace app
