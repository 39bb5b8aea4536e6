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

std::optional<PlayerData> SLMaster::Parse(const SlotRead& read, const std::string& slot) {
  PlayerData data = NewData();
  std::string error = read.error;
  if (error.empty() && !read.exists) error = "it is missing";
  if (error.empty() && read.text.empty()) error = "it is empty";
  if (error.empty() && ParseSaveText(read.text, Common::Now().OffsetSeconds(), data, error)) return data;
  engine::Log::Error("save slot " + slot + " cannot be read: " + error);
  if (!read.text.empty()) unreadable_.emplace_back(slot, read.text);
  return std::nullopt;
}

std::optional<PlayerData> SLMaster::Load() {
  unreadable_.clear();
  // A missing primary with a backup beside it is no new game: the backup is read.
  if (!ReadSlot(Slot1()).exists && !ReadSlot(Slot2()).exists) return NewData();
  const std::string primary = PrimarySlot(), backup = BackupSlot();
  const SlotRead first = ReadSlot(primary);
  engine::Log::Info(std::string("Load ") + LoadWhat() + " " + primary);
  engine::Log::Info(first.text);
  if (auto data = Parse(first, primary)) return data;
  const SlotRead second = ReadSlot(backup);
  engine::Log::Info(std::string("Load ") + LoadWhat() + " Backup " + backup);
  engine::Log::Info(second.text);
  return Parse(second, backup);
}

std::vector<SLMaster::SlotReport> SLMaster::Inspect() const {
  std::vector<SlotReport> out;
  const std::string primary = PrimarySlot();
  for (const std::string& slot : {Slot1(), Slot2()}) {
    const SlotRead read = ReadSlot(slot);
    out.push_back({slot, slot == primary, read.exists, read.text, read.error});
  }
  return out;
}

bool SLMaster::Save(const PlayerData& data) {
  const std::string text = SaveText(data);
  if (!text.empty() && SaveInOneTransaction(text)) return true;
  return SaveSlotBySlot(text);
}

// Both slots and the flag, or none of them: the disk takes the new text whole or leaves
// the last good save as it was.
bool SLMaster::SaveInOneTransaction(const std::string& text) {
  std::string error;
  if (!BeginWrites(error)) return false;
  const bool flipped = !SettingsSystem::IsLoadBackupData();
  if (WriteSlot(PrimarySlot(), text, error) && WriteSlot(BackupSlot(), text, error) &&
      SettingsSystem::Store().WriteInt(SettingsSystem::kIsLoadBackupDataKey, flipped ? 1 : 0, error) &&
      CommitWrites(error))
    return true;
  AbandonWrites();
  return false;
}

// A transaction that was refused (one slot the disk will not take) or slots that cannot
// take one: the newest text must at least reach the slot read first.
bool SLMaster::SaveSlotBySlot(const std::string& text) {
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

// A slot of any storage class is read as its text.
SLMaster::SlotRead RootMaster::ReadSlot(const std::string& slot) const {
  const engine::SettingsStore::TextRead read = SettingsSystem::Store().ReadText(slot);
  return {read.found, read.text, read.error};
}

bool RootMaster::WriteSlot(const std::string& slot, const std::string& text, std::string& error) {
  return SettingsSystem::Store().WriteString(slot, text, error);
}

bool RootMaster::BeginWrites(std::string& error) { return SettingsSystem::Store().Begin(error); }
bool RootMaster::CommitWrites(std::string& error) { return SettingsSystem::Store().Commit(error); }
void RootMaster::AbandonWrites() { SettingsSystem::Store().Rollback(); }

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

// Whatever stands at the path (a folder, a file that cannot be read) exists: only a
// missing file is no slot.
SLMaster::SlotRead EditorMaster::ReadSlot(const std::string& slot) const {
  const engine::FileRead read = engine::ReadFile(slot);
  return {read.exists, read.text, read.error};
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
