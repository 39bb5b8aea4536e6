#pragma once
// The smaller balance tables: global values, box contents by progress, experience per
// level and the colour of each bird level's label.
#include <climits>
#include <cstdlib>

#include "engine/core/Math.h"
#include "game/tables/BalanceRecords.h"
#include "game/tables/TableBase.h"

namespace game {

class ValueTable : public TableBase<ValueData> {
 public:
  static constexpr const char* kName = "ValueTable";
  static inline const std::string Common = "Common";
  using TableBase::TableBase;

  // Every property reads the row "Common"; without it they read 0 and the gap is logged.
  int SpeedUp_Second() const { return Row().SpeedUp_Second; }
  int Profit5X_Second() const { return Row().Profit5X_Second; }
  int OfflineMin_Min() const { return Row().OfflineMin_Min; }
  int OfflineMax_Min() const { return Row().OfflineMax_Min; }
  int OfflineTimeAdd2X_Min() const { return Row().OfflineTimeAdd2X_Min; }
  int OfflineTimeAdd4X_Min() const { return Row().OfflineTimeAdd4X_Min; }
  int OfflineTimeAdd8X_Min() const { return Row().OfflineTimeAdd8X_Min; }
  int OfflineCloneBox_Min() const { return Row().OfflineCloneBox_Min; }
  float UpgradeProbability() const { return Row().UpgradeProbability; }
  float BonusObjectSpeed() const { return Row().BonusObjectSpeed; }

 private:
  ValueData Row() const { return Data(Common); }
};

class CloneTable : public TableBase<CloneData> {
 public:
  static constexpr const char* kName = "CloneTable";
  using TableBase::TableBase;
  int Min(const std::string& level) const { return Find(level) ? Find(level)->Min : 0; }
  int Max(const std::string& level) const { return Find(level) ? Find(level)->Max : 0; }
};

class ExpTable : public TableBase<ExpData> {
 public:
  static constexpr const char* kName = "ExpTable";
  using TableBase::TableBase;
  int Exp(const std::string& level) const { return Find(level) ? Find(level)->Exp : 0; }
  // The highest level with a row (rows are keyed by the level's decimal text); 0 when
  // the table has none.
  int LastLevel() const {
    int last = 0;
    for (const std::string& id : ListID) {
      char* end = nullptr;
      const long level = std::strtol(id.c_str(), &end, 10);
      if (!id.empty() && *end == '\0' && level > last && level <= INT_MAX) last = int(level);
    }
    return last;
  }
};

class LevelColorTable : public TableBase<LevelColorData> {
 public:
  static constexpr const char* kName = "LevelColorTable";
  using TableBase::TableBase;
  // Opaque black for an unknown level.
  engine::Color PlaceColor(const std::string& level) const;
  // The colour of the level's number on its badge: of the two inks, the one that reads
  // better on the level's colour. The table's colours are chosen so that it reaches
  // MIN_DIGIT_CONTRAST on every level (tools/balance/make_tables.py).
  engine::Color DigitColor(const std::string& level) const;
  static engine::Color DigitColorOn(engine::Color background);
  static constexpr engine::Color LEVEL_DIGIT_DARK = engine::Color::Rgba8(31, 41, 72);
  static constexpr engine::Color LEVEL_DIGIT_LIGHT = engine::Color::White();
  static constexpr float MIN_DIGIT_CONTRAST = 4.5f;
};

}  // namespace game
