#pragma once
// The bird chain: each bird ID's picture, name, level, next bird, speed, lap profit and
// call. Queries for an unknown ID give defaults without a log.
#include <optional>

#include "game/core/BigFloat.h"
#include "game/tables/BalanceRecords.h"
#include "game/tables/TableBase.h"

namespace game {

class BirdTable : public TableBase<BirdData> {
 public:
  static constexpr const char* kName = "BirdTable";
  static inline const std::string NoNext = "None";
  using TableBase::TableBase;

  std::string Asset(const std::string& id) const { return Column(id, &BirdData::Asset); }
  std::string LocalName(const std::string& id) const { return Column(id, &BirdData::LocalName); }
  std::string LocalInfo(const std::string& id) const { return Column(id, &BirdData::LocalInfo); }
  std::string Next(const std::string& id) const { return Column(id, &BirdData::Next); }
  std::string Photo(const std::string& id) const { return Column(id, &BirdData::Photo); }
  int Stage(const std::string& id) const { return Column(id, &BirdData::Stage); }
  int Sound(const std::string& id) const { return Column(id, &BirdData::Sound); }
  // 1 for an unknown or empty ID: a new game's highest bird is empty and reads as level 1.
  int Level(const std::string& id) const {
    const BirdData* row = Find(id);
    return row ? row->Level : 1;
  }
  float Speed(const std::string& id) const { return Column(id, &BirdData::Speed); }
  float Scale(const std::string& id) const { return Column(id, &BirdData::Scale); }
  // Text that is no number gives 0.
  BigFloat Profit(const std::string& id) const;

  // The first bird of that stage and level, in file order; none when there is no such bird.
  std::optional<std::string> LevelToID(int stage, int level) const;
  std::optional<std::string> Stage2ndBird(int stage) const { return LevelToID(stage, 2); }
  std::vector<std::string> GetStageBirdList(int stage) const;

 private:
  template <class V>
  V Column(const std::string& id, V BirdData::*member) const {
    const BirdData* row = Find(id);
    return row ? row->*member : V{};
  }
};

class ShopTable : public TableBase<ShopData> {
 public:
  static constexpr const char* kName = "ShopTable";
  using TableBase::TableBase;

  int Stage(const std::string& id) const {
    const ShopData* row = Find(id);
    return row ? row->Stage : 0;
  }
  BigFloat Cost(const std::string& id) const;
  std::string Unlock(const std::string& id) const { return Text(id, &ShopData::Unlock); }
  std::string AdsDiscount(const std::string& id) const { return Text(id, &ShopData::AdsDiscount); }
  std::string AdsFree(const std::string& id) const { return Text(id, &ShopData::AdsFree); }
  bool IsUnlockNone(const std::string& id) const { return Find(id) && Unlock(id) == "None"; }
  bool IsUnlockLock(const std::string& id) const { return Find(id) && Unlock(id) == "Lock"; }

 private:
  std::string Text(const std::string& id, std::string ShopData::*member) const {
    const ShopData* row = Find(id);
    return row ? row->*member : std::string();
  }
};

}  // namespace game
