#pragma once
// The player's progress as the game reads and writes it: the tree of PlayerData held in
// memory, loaded once at start-up and written whole through the save-slot store. Scene
// fields belong to the active scene's record, made on first access.
#include <map>
#include <memory>
#include <optional>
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

  // The tree differs from what the last good save wrote (every change through this
  // service counts; writing the same value again does not).
  bool HasUnsavedChanges() const { return revision_ != savedRevision_; }
  // Seconds of the frame clock (unscaled) since a save was last tried, or since the run
  // began.
  double SecondsSinceSave() const;

  PlayerData& Data() { return playerData_; }
  SLMaster& Store() { return *slMaster_; }
  // The files written under recovered/ by the last Init (empty when none).
  const std::vector<std::string>& RecoveredFiles() const { return recovered_; }

  // The save code of the tree as it stands, saved first so that the slots agree with it.
  std::string ExportCode();
  // Takes in a tree from elsewhere (a save code's): the tree it replaces is kept under
  // recovered/ first (keptFile says where), then the new one is written through the slots
  // in one save. False with the reason when either step failed: nothing has changed then.
  // Once replaced, nothing of this run saves any more: the board still shows the old game,
  // and the game must start again from the new save.
  bool Replace(const PlayerData& data, std::string& keptFile, std::string& error);
  bool IsReplaced() const { return replaced_; }

  void SetAppVersion(const std::string& version) { Assign(playerData_.AppVersion, version); }
  void SetCloseAppTime(engine::DateTime t) { Assign(playerData_.CloseAppTime, t); }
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
  void SetLevel(int level) { Assign(Scene().Level, level); }
  int GetExp() { return Scene().Exp; }
  void SetExp(int exp) { Assign(Scene().Exp, exp); }
  engine::DateTime GetLeaveStageTime() { return Scene().LeaveStageTime; }
  void SetLeaveStageTime(engine::DateTime t) { Assign(Scene().LeaveStageTime, t); }
  engine::DateTime GetSpeedUpEndTime() { return Scene().SpeedUpEndTime; }
  void SetSpeedUpEndTime(engine::DateTime t) { Assign(Scene().SpeedUpEndTime, t); }
  engine::DateTime GetProfit5XEndTime() { return Scene().Profit5XEndTime; }
  void SetProfit5XEndTime(engine::DateTime t) { Assign(Scene().Profit5XEndTime, t); }
  bool HaveBird(const std::string& id);
  void AddBirdHave(const std::string& id);
  std::string GetMaxBird() { return Scene().MaxBird; }
  void SetMaxBird(const std::string& id) { Assign(Scene().MaxBird, id); }
  bool IsMaxBird(const std::string& id) { return Scene().MaxBird == id; }

  BirdBuyState& GetBirdBuyState(const std::string& id);
  // Saves at once unless doSave is false: a buy that saves its bird, count and money
  // together counts without saving.
  void AddBirdBuyStateTimes(const std::string& id, bool doSave = true);
  void SetBirdBuyStateDiscount(const std::string& id, bool haveDiscount, bool doSave = true);
  engine::Async<bool> IsLockBirdBuy(std::string id);
  engine::Async<BigFloat> GetNewCost(std::string id);

  // Boxes granted while the board was full, oldest first: each drops onto the first place
  // that frees, at the latest when the game next starts.
  const std::map<int, WaitingBox>& WaitingBoxes() { return Scene().WaitingBoxes; }
  void AddWaitingBox(const WaitingBox& box);
  // The oldest waiting box, removed; the caller puts it on the board and saves.
  std::optional<WaitingBox> TakeWaitingBox();

  PlaceSaveState& GetPlaceState(int placeId);
  void SetPlaceStateForBird(int placeId, const std::string& birdID, bool isRun, bool doSave);
  void SetPlaceStateForBox(int placeId, eBoxType boxType, const std::string& birdID, bool doSave);
  void SetPlaceStateEmpty(int placeId, bool doSave);
  void SetPlaceStataRun(int placeId, const std::string& birdID, const BirdFlySaveState& fly, bool doSave);
  void SetPlaceState(int placeId, const PlaceSaveState& record, bool doSave);

  // The record of the active scene (stage), made with defaults when missing.
  SceneData& Scene();
  // The same record, or nullptr while it does not exist: for readers that must leave the
  // tree as they found it (the state dump).
  const SceneData* FindScene() const;

 private:
  // Sets a member of the tree, counting the change when the value is new.
  template <class T>
  void Assign(T& member, const T& value) {
    if (member == value) return;
    member = value;
    ++revision_;
  }
  void AssignNumber(std::string& member, const BigFloat& value);
  void Recover();
  // Writes text to recovered/<stem>-<time>.txt, never over a file there: its path, or empty.
  std::string Keep(const std::string& stem, const std::string& text, std::string& error) const;
  PlayerData playerData_;
  std::string numberText_;
  // Changes made to the tree, and how many of them the last good save wrote.
  unsigned long long revision_ = 0, savedRevision_ = 0;
  double lastSaveTime_ = 0;
  std::unique_ptr<SLMaster> slMaster_ = SLMaster::GetSLMaster();
  std::vector<iPlayerDataObserver*> observers_;
  std::vector<std::string> recovered_;
  bool replaced_ = false;
};

}  // namespace game
