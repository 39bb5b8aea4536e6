#include "game/save/SLMaster.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/core/Common.h"
#include "game/save/SettingsSystem.h"

namespace game {

PlayerData SLMaster::NewData() const { return PlayerData(Common::Now()); }

std::unique_ptr<SLMaster> SLMaster::GetSLMaster() {
  const auto* e = engine::Engine::Current();
  if (e && e->IsDevelopmentMode()) return std::make_unique<EditorMaster>();
  return std::make_unique<RootMaster>();
}

std::optional<PlayerData> SLMaster::Parse(const std::string& text, const std::string& slot) {
  PlayerData data = NewData();
  std::string error;
  if (!text.empty() && ParseSaveText(text, Common::Now().OffsetSeconds(), data, error)) return data;
  engine::Log::Error("save slot " + slot + " cannot be read: " + (text.empty() ? "it is empty" : error));
  if (!text.empty()) unreadable_.emplace_back(slot, text);
  return std::nullopt;
}

bool SLMaster::Save(const PlayerData& data) {
  const std::string text = SaveText(data);
  const std::string primary = PrimarySlot(), backup = BackupSlot();
  std::string error;
  if (!WriteSlot(primary, text, error)) {
    engine::Log::Error("the save could not be written to " + primary + " (" + error +
                       "); both slots keep what they held and the next save tries again");
    return false;
  }
  if (text.empty()) return true;
  if (!WriteSlot(backup, text, error)) {
    // The primary holds the new text and stays the slot read first: flipping now would
    // make the next start read the stale backup.
    engine::Log::Error("the save reached " + primary + " but could not be written to " + backup + " (" + error + "); " +
                       primary + " is read first and the next save tries again");
    return false;
  }
  SettingsSystem::SetIsLoadBackupData(!SettingsSystem::IsLoadBackupData());
  return true;
}

// --- Settings-store slots ----------------------------------------------------------------

const char* RootMaster::UseKey() { return SettingsSystem::IsLoadBackupData() ? SaveKey2 : SaveKey1; }
const char* RootMaster::UseKeyBackup() { return SettingsSystem::IsLoadBackupData() ? SaveKey1 : SaveKey2; }

std::optional<PlayerData> RootMaster::Load() {
  engine::SettingsStore& store = SettingsSystem::Store();
  unreadable_.clear();
  if (!store.HasKey(SaveKey1) && !store.HasKey(SaveKey2)) return NewData();
  const std::string primary = store.GetString(UseKey());
  engine::Log::Info(std::string("Load Root ") + UseKey());
  engine::Log::Info(primary);
  if (auto data = Parse(primary, UseKey())) return data;
  const std::string backup = store.GetString(UseKeyBackup());
  engine::Log::Info(std::string("Load Root Backup ") + UseKeyBackup());
  engine::Log::Info(backup);
  return Parse(backup, UseKeyBackup());
}

bool RootMaster::WriteSlot(const std::string& slot, const std::string& text, std::string& error) {
  return SettingsSystem::Store().WriteString(slot, text, error);
}

bool RootMaster::SlotsEqual() const {
  const engine::SettingsStore& store = SettingsSystem::Store();
  const auto one = store.FindString(SaveKey1), two = store.FindString(SaveKey2);
  return one && two && *one == *two;
}

void RootMaster::DeleteSave() {
  SettingsSystem::Store().DeleteKey(SaveKey1);
  SettingsSystem::Store().DeleteKey(SaveKey2);
}

// --- Files (development mode) ------------------------------------------------------------

namespace {
std::filesystem::path DataFolder() {
  const auto* e = engine::Engine::Current();
  return e ? e->DataFolder() : std::filesystem::current_path();
}
}  // namespace

std::string EditorMaster::PathFile1() { return (DataFolder() / FileName1).string(); }
std::string EditorMaster::PathFile2() { return (DataFolder() / FileName2).string(); }
std::string EditorMaster::UsePath() { return SettingsSystem::IsLoadBackupData() ? PathFile2() : PathFile1(); }
std::string EditorMaster::UsePathBackup() { return SettingsSystem::IsLoadBackupData() ? PathFile1() : PathFile2(); }

std::optional<PlayerData> EditorMaster::Load() {
  unreadable_.clear();
  // A missing primary file with a backup beside it is no new game: the backup is read.
  if (!std::filesystem::exists(PathFile1()) && !std::filesystem::exists(PathFile2())) return NewData();
  const std::string primary = engine::ReadWholeFile(UsePath()).value_or("");
  engine::Log::Info("Load File " + UsePath());
  engine::Log::Info(primary);
  if (auto data = Parse(primary, UsePath())) return data;
  const std::string backup = engine::ReadWholeFile(UsePathBackup()).value_or("");
  engine::Log::Info("Load File Backup " + UsePathBackup());
  engine::Log::Info(backup);
  return Parse(backup, UsePathBackup());
}

bool EditorMaster::WriteSlot(const std::string& slot, const std::string& text, std::string& error) {
  return engine::WriteFileAtomic(slot, text, error);
}

bool EditorMaster::SlotsEqual() const {
  const auto one = engine::ReadWholeFile(PathFile1()), two = engine::ReadWholeFile(PathFile2());
  return one && two && *one == *two;
}

void EditorMaster::DeleteSave() {
  std::error_code ec;
  std::filesystem::remove(PathFile1(), ec);
  std::filesystem::remove(PathFile2(), ec);
}

}  // namespace game
