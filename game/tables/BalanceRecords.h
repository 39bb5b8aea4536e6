/*
 * Plain row structs for the balance tables, each with a static Read that copies named cells into
 * its fields through a ColumnReader. TableBase default-constructs a record, calls Read and only
 * then asks the reader for errors, so a Read needs no checks of its own: after the first bad cell
 * the remaining calls leave their fields alone. The column literals must match the keys in the
 * table text exactly, since an unmatched key counts as a missing column.
 */
#pragma once
// The rows of the balance tables. Each record reads its own columns; a missing column
// keeps the default written here.
#include <string>

#include "game/tables/ColumnReader.h"

namespace game {

struct BirdData {
  std::string Asset, LocalName, LocalInfo;
  int Stage = 0;
  int Level = 0;
  std::string Next;
  float Speed = 0;
  // Kept as text and turned into a BigFloat by BirdTable::Profit at each query, so loading does
  // not check that it is a number.
  std::string Profit;
  std::string Photo;
  int Sound = 0;
  float Scale = 0;

  static void Read(ColumnReader& r, BirdData& d) {
    r.Text("Asset", d.Asset);
    r.Text("LocalName", d.LocalName);
    r.Text("LocalInfo", d.LocalInfo);
    r.Int("Stage", d.Stage);
    r.Int("Level", d.Level);
    r.Text("Next", d.Next);
    r.Float("Speed", d.Speed);
    r.Text("Profit", d.Profit);
    r.Text("Photo", d.Photo);
    r.Int("Sound", d.Sound);
    r.Float("Scale", d.Scale);
  }
};

struct ShopData {
  int Stage = 0;
  // Unlock is compared with the exact words "None" and "Lock"; Cost stays text until
  // ShopTable::Cost converts it.
  std::string Cost, Unlock, AdsDiscount, AdsFree;

  static void Read(ColumnReader& r, ShopData& d) {
    r.Int("Stage", d.Stage);
    r.Text("Cost", d.Cost);
    r.Text("Unlock", d.Unlock);
    r.Text("AdsDiscount", d.AdsDiscount);
    r.Text("AdsFree", d.AdsFree);
  }
};

// ValueTable reads its properties from the single row "Common".
struct ValueData {
  int SpeedUp_Second = 0, Profit5X_Second = 0, OfflineMin_Min = 0, OfflineMax_Min = 0;
  int OfflineTimeAdd2X_Min = 0, OfflineTimeAdd4X_Min = 0, OfflineTimeAdd8X_Min = 0, OfflineCloneBox_Min = 0;
  float UpgradeProbability = 0, BonusObjectSpeed = 0;

  static void Read(ColumnReader& r, ValueData& d) {
    r.Int("SpeedUp_Second", d.SpeedUp_Second);
    r.Int("Profit5X_Second", d.Profit5X_Second);
    r.Int("OfflineMin_Min", d.OfflineMin_Min);
    r.Int("OfflineMax_Min", d.OfflineMax_Min);
    r.Int("OfflineTimeAdd2X_Min", d.OfflineTimeAdd2X_Min);
    r.Int("OfflineTimeAdd4X_Min", d.OfflineTimeAdd4X_Min);
    r.Int("OfflineTimeAdd8X_Min", d.OfflineTimeAdd8X_Min);
    r.Int("OfflineCloneBox_Min", d.OfflineCloneBox_Min);
    r.Float("UpgradeProbability", d.UpgradeProbability);
    r.Float("BonusObjectSpeed", d.BonusObjectSpeed);
  }
};

struct CloneData {
  int Min = 0, Max = 0;
  static void Read(ColumnReader& r, CloneData& d) {
    r.Int("Min", d.Min);
    r.Int("Max", d.Max);
  }
};

// The level is the row's ID, not a column.
struct ExpData {
  int Exp = 0;
  static void Read(ColumnReader& r, ExpData& d) { r.Int("Exp", d.Exp); }
};

struct LevelColorData {
  // Colour as hex text, decoded at each query.
  std::string PlaceColor;
  static void Read(ColumnReader& r, LevelColorData& d) { r.Text("PlaceColor", d.PlaceColor); }
};

}  // namespace game
