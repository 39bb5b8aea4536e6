/*
 * Joins the engine's frame checks while enabled; each check gathers the board's parts afresh and
 * reports the first broken invariant, if there is one.
 */
#include "game/scene/BoardCheck.h"

#include "engine/Engine.h"
#include "game/board/BoardInvariants.h"
#include "game/economy/ValueSystem.h"
#include "game/scene/GameSystem.h"

namespace game {

void BoardCheck::OnEnable() { engine::Engine::Current()->frameChecks.Add(*this); }

void BoardCheck::OnDisable() {
  // With no current engine there is no list left to leave.
  if (auto* e = engine::Engine::Current()) e->frameChecks.Remove(*this);
}

void BoardCheck::CheckFrame() {
  BoardInvariants::Parts parts;
  parts.board = GameSystem::Board();
  parts.track = GameSystem::Track();
  parts.cloner = GameSystem::Cloner();
  if (ValueSystem::HasInstance()) parts.money = &ValueSystem::Instance().Money();
  if (auto broken = BoardInvariants::FirstBroken(parts)) engine::InvariantBroken(*broken);
}

}  // namespace game
