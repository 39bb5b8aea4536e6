#pragma once
// Where the save text lives: two slots, a primary and a backup, chosen by the settings
// flag IsLoadBackupData, which flips after every good save. A save is good only when both
// slots took the new text: a slot that refused it must never become the one read first.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/save/PlayerData.h"

namespace game {

class SLMaster {
 public:
  virtual ~SLMaster() = default;

  // The tree of the primary slot, else of the backup; a new game when no slot exists;
  // nullopt when slots exist but none can be read (UnreadableTexts says what they held).
  virtual std::optional<PlayerData> Load() = 0;
  // Writes the primary slot, then the backup, then flips the flag. False (with one error
  // line) when a slot refused the text: the flag stays, so the next start reads a slot
  // holding the newest text that was written, and the next save tries both again.
  virtual bool Save(const PlayerData& data);
  virtual void DeleteSave() = 0;
  // Both slots hold the same text (false when either is missing). Reads only.
  virtual bool SlotsEqual() const = 0;

  PlayerData NewData() const;
  // The file store in development mode (--dev), else the settings-store slots.
  static std::unique_ptr<SLMaster> GetSLMaster();

  // After a failed Load: (slot name, text) of each slot that held something.
  const std::vector<std::pair<std::string, std::string>>& UnreadableTexts() const { return unreadable_; }

 protected:
  std::optional<PlayerData> Parse(const std::string& text, const std::string& slot);
  // The slots by their names (a key or a path), as the flag chooses them now.
  virtual std::string PrimarySlot() const = 0;
  virtual std::string BackupSlot() const = 0;
  // False with the reason when the slot refused the text; logs nothing itself.
  virtual bool WriteSlot(const std::string& slot, const std::string& text, std::string& error) = 0;
  std::vector<std::pair<std::string, std::string>> unreadable_;
};

class RootMaster final : public SLMaster {
 public:
  static constexpr const char* SaveKey1 = "GameSave1";
  static constexpr const char* SaveKey2 = "GameSave2";
  static const char* UseKey();
  static const char* UseKeyBackup();

  std::optional<PlayerData> Load() override;
  void DeleteSave() override;
  bool SlotsEqual() const override;

 protected:
  std::string PrimarySlot() const override { return UseKey(); }
  std::string BackupSlot() const override { return UseKeyBackup(); }
  bool WriteSlot(const std::string& slot, const std::string& text, std::string& error) override;
};

class EditorMaster final : public SLMaster {
 public:
  static constexpr const char* FileName1 = "GameSave1.dat";
  static constexpr const char* FileName2 = "GameSave2.dat";
  static std::string PathFile1();
  static std::string PathFile2();
  static std::string UsePath();
  static std::string UsePathBackup();

  std::optional<PlayerData> Load() override;
  void DeleteSave() override;
  bool SlotsEqual() const override;

 protected:
  std::string PrimarySlot() const override { return UsePath(); }
  std::string BackupSlot() const override { return UsePathBackup(); }
  bool WriteSlot(const std::string& slot, const std::string& text, std::string& error) override;
};

}  // namespace game
