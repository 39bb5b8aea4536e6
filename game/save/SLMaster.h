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
  // A slot that exists but cannot be read (a read error, a folder in its place) is an
  // unreadable slot like one holding a bad text.
  virtual std::optional<PlayerData> Load();
  // Writes the primary slot, then the backup, then flips the flag — in one transaction
  // where the slots can take one, so the flag never disagrees with the slots. When that is
  // refused, slot by slot: false (with one error line) when a slot refused the text; the
  // flag stays, so the next start reads a slot holding the newest text that was written,
  // and the next save tries both again.
  virtual bool Save(const PlayerData& data);
  virtual void DeleteSave() = 0;
  // Both slots hold the same text (false when either is missing). Reads only.
  virtual bool SlotsEqual() const = 0;

  // What each slot holds, slot 1 first, for a check of the store. Reads only.
  struct SlotReport {
    std::string name;  // its key, or its path in development mode
    bool primary = false;
    bool exists = false;
    std::string text;
    std::string error;  // why it could not be read, when it could not
  };
  std::vector<SlotReport> Inspect() const;

  PlayerData NewData() const;
  // The file store in development mode (--dev), else the settings-store slots.
  static std::unique_ptr<SLMaster> GetSLMaster();

  // After a failed Load: (slot name, text) of each slot that held something.
  const std::vector<std::pair<std::string, std::string>>& UnreadableTexts() const { return unreadable_; }

 protected:
  // What a slot holds: nothing (missing), its text, or the reason it cannot be read.
  struct SlotRead {
    bool exists = false;
    std::string text;
    std::string error;
  };
  virtual SlotRead ReadSlot(const std::string& slot) const = 0;
  virtual std::string Slot1() const = 0;
  virtual std::string Slot2() const = 0;
  // "Root" or "File", for the lines that say which slot is read.
  virtual const char* LoadWhat() const = 0;

  std::optional<PlayerData> Parse(const SlotRead& read, const std::string& slot);
  // The slots by their names (a key or a path), as the flag chooses them now.
  virtual std::string PrimarySlot() const = 0;
  virtual std::string BackupSlot() const = 0;
  // False with the reason when the slot refused the text; logs nothing itself.
  virtual bool WriteSlot(const std::string& slot, const std::string& text, std::string& error) = 0;
  // Writes between BeginWrites and CommitWrites land together or not at all. Slots that
  // cannot do that (files) say false to BeginWrites and are written one by one.
  virtual bool BeginWrites(std::string& /*error*/) { return false; }
  virtual bool CommitWrites(std::string& /*error*/) { return false; }
  virtual void AbandonWrites() {}
  std::vector<std::pair<std::string, std::string>> unreadable_;

 private:
  bool SaveInOneTransaction(const std::string& text);
  bool SaveSlotBySlot(const std::string& text);
};

class RootMaster final : public SLMaster {
 public:
  static constexpr const char* SaveKey1 = "GameSave1";
  static constexpr const char* SaveKey2 = "GameSave2";
  static const char* UseKey();
  static const char* UseKeyBackup();

  void DeleteSave() override;
  bool SlotsEqual() const override;

 protected:
  std::string PrimarySlot() const override { return UseKey(); }
  std::string BackupSlot() const override { return UseKeyBackup(); }
  std::string Slot1() const override { return SaveKey1; }
  std::string Slot2() const override { return SaveKey2; }
  const char* LoadWhat() const override { return "Root"; }
  SlotRead ReadSlot(const std::string& slot) const override;
  bool WriteSlot(const std::string& slot, const std::string& text, std::string& error) override;
  bool BeginWrites(std::string& error) override;
  bool CommitWrites(std::string& error) override;
  void AbandonWrites() override;
};

class EditorMaster final : public SLMaster {
 public:
  static constexpr const char* FileName1 = "GameSave1.dat";
  static constexpr const char* FileName2 = "GameSave2.dat";
  static std::string PathFile1();
  static std::string PathFile2();
  static std::string UsePath();
  static std::string UsePathBackup();

  void DeleteSave() override;
  bool SlotsEqual() const override;

 protected:
  std::string PrimarySlot() const override { return UsePath(); }
  std::string BackupSlot() const override { return UsePathBackup(); }
  std::string Slot1() const override { return PathFile1(); }
  std::string Slot2() const override { return PathFile2(); }
  const char* LoadWhat() const override { return "File"; }
  SlotRead ReadSlot(const std::string& slot) const override;
  bool WriteSlot(const std::string& slot, const std::string& text, std::string& error) override;
};

}  // namespace game
