#pragma once
// The player's progress as the game reads and writes it: the tree of PlayerData held in
// memory, loaded once at start-up and written whole through the save-slot store. Scene
// fields belong to the active scene's record, made on first access.
#include <memory>
#include <string>
#include <vector>

#include "engine/sched/Async.h"
#include "game/core/BigFloat.h"
#include "game/core/Singleton.h"
#include "game/save/PlayerData.h"
#include "game/save/SLMaster.h"

namespace game {

class iPlayerDataObserver {
 public:
  virtual ~iPlayerDataObserver() = default;
  virtual void OnChange() = 0;
};

class PlayerDataSystem : public Singleton<PlayerDataSystem> {
 public:
  static constexpr float LEVEL1_COST_GCN = 1.07f;
  static constexpr float LEVELn_COST_GCN = 1.175f;

  // Loads the tree. When no slot can be read, the unreadable texts are kept under
  // recovered/ in the data folder and a new game starts.
  void Init();
  void Save();

  PlayerData& Data() { return playerData_; }
  SLMaster& Store() { return *slMaster_; }
  // The files written under recovered/ by the last Init (empty when none).
  const std::vector<std::string>& RecoveredFiles() const { return recovered_; }

  void SetAppVersion(const std::string& version) { playerData_.AppVersion = version; }
  void SetCloseAppTime(engine::DateTime t) { playerData_.CloseAppTime = t; }
  int FeatureDeco() const { return playerData_.FeatureDeco; }
  void AddFeatureDeco(int deco);
  int FeatureTip() const { return playerData_.FeatureTip; }
  void SetTip(int tips);
  void Register(iPlayerDataObserver* observer);
  void UnRegister(iPlayerDataObserver* observer);
  void NotifyChange();

  BigFloat GetMoney();
  void SetMoney(const BigFloat& money);
  BigFloat GetMoneyPer();
  void SetMoneyPer(const BigFloat& moneyPer);
  int GetLevel() { return Scene().Level; }
  void SetLevel(int level) { Scene().Level = level; }
  int GetExp() { return Scene().Exp; }
  void SetExp(int exp) { Scene().Exp = exp; }
  engine::DateTime GetLeaveStageTime() { return Scene().LeaveStageTime; }
  void SetLeaveStageTime(engine::DateTime t) { Scene().LeaveStageTime = t; }
  engine::DateTime GetSpeedUpEndTime() { return Scene().SpeedUpEndTime; }
  void SetSpeedUpEndTime(engine::DateTime t) { Scene().SpeedUpEndTime = t; }
  engine::DateTime GetProfit5XEndTime() { return Scene().Profit5XEndTime; }
  void SetProfit5XEndTime(engine::DateTime t) { Scene().Profit5XEndTime = t; }
  bool HaveBird(const std::string& id);
  void AddBirdHave(const std::string& id);
  std::string GetMaxBird() { return Scene().MaxBird; }
  void SetMaxBird(const std::string& id) { Scene().MaxBird = id; }
  bool IsMaxBird(const std::string& id) { return Scene().MaxBird == id; }

  BirdBuyState& GetBirdBuyState(const std::string& id);
  // Saves at once unless doSave is false: a buy that saves its bird, count and money
  // together counts without saving.
  void AddBirdBuyStateTimes(const std::string& id, bool doSave = true);
  void SetBirdBuyStateDiscount(const std::string& id, bool haveDiscount);
  engine::Async<bool> IsLockBirdBuy(std::string id);
  engine::Async<BigFloat> GetNewCost(std::string id);

  PlaceSaveState& GetPlaceState(int placeId);
  void SetPlaceStateForBird(int placeId, const std::string& birdID, bool isRun, bool doSave);
  void SetPlaceStateForBox(int placeId, eBoxType boxType, const std::string& birdID, bool doSave);
  void SetPlaceStateEmpty(int placeId, bool doSave);
  void SetPlaceStataRun(int placeId, const std::string& birdID, const BirdFlySaveState& fly, bool doSave);

  // The record of the active scene (stage), made with defaults when missing.
  SceneData& Scene();
  // The same record, or nullptr while it does not exist: for readers that must leave the
  // tree as they found it (the state dump).
  const SceneData* FindScene() const;

 private:
  void Recover();
  PlayerData playerData_;
  std::unique_ptr<SLMaster> slMaster_ = SLMaster::GetSLMaster();
  std::vector<iPlayerDataObserver*> observers_;
  std::vector<std::string> recovered_;
};

}  // namespace game
