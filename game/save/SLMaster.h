#pragma once
// Where the save text lives: two slots, a primary and a backup, chosen by the settings
// flag IsLoadBackupData, which flips after every good save.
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
  // False (logged) when the primary write failed: the backup and the flag stay.
  virtual bool Save(const PlayerData& data) = 0;
  virtual void DeleteSave() = 0;

  PlayerData NewData() const;
  // The file store in development mode (--dev), else the settings-store slots.
  static std::unique_ptr<SLMaster> GetSLMaster();

  // After a failed Load: (slot name, text) of each slot that held something.
  const std::vector<std::pair<std::string, std::string>>& UnreadableTexts() const { return unreadable_; }

 protected:
  std::optional<PlayerData> Parse(const std::string& text, const std::string& slot);
  std::vector<std::pair<std::string, std::string>> unreadable_;
};

class RootMaster final : public SLMaster {
 public:
  static constexpr const char* SaveKey1 = "GameSave1";
  static constexpr const char* SaveKey2 = "GameSave2";
  static const char* UseKey();
  static const char* UseKeyBackup();

  std::optional<PlayerData> Load() override;
  bool Save(const PlayerData& data) override;
  void DeleteSave() override;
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
  bool Save(const PlayerData& data) override;
  void DeleteSave() override;
};

}  // namespace game
