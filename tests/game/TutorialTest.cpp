/*
 * Checks the tutorial's progress, which is a bit mask kept in the player's save: what the tips had
 * so far allow, which tip comes next, and what touching a tip does to the mask, the log and the
 * save. Start puts a mask into the player data before TutorialSystem is initialized from it, so a
 * test can begin at any point of the tutorial. Both systems are singletons, so a second start
 * within one test first resets them.
 */
#include <gtest/gtest.h>

#include "../support/GameDataFixture.h"
#include "engine/core/Log.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"
#include "game/tables/BirdTable.h"
#include "game/tutorial/TutorialSystem.h"

namespace {

using namespace game;

class TutorialTest : public testing_support::GameDataFixture {
 protected:
  TutorialSystem& Start(int tips) {
    PlayerDataSystem::Instance().Data().FeatureTip = tips;
    TutorialSystem::Instance().Initialize(PlayerDataSystem::Instance().Data());
    return TutorialSystem::Instance();
  }
};

TEST_F(TutorialTest, WhatTheTipsUnlock) {
  struct Case {
    int tips;
    bool canBuy, canDrag, hasOffline;
  };
  // Buying is open at first, shuts once ClickBuy2nd is had, and opens again with DragToTrack1;
  // dragging opens with ClickBuy2nd. The mask 495 is every bit below 512 except 16.
  const Case cases[] = {
      {0, true, false, false},
      {ClickBuy1st, true, false, false},
      {ClickBuy1st | ClickBuy2nd, false, true, false},
      {ClickBuy1st | ClickBuy2nd | DragToMerge1, false, true, false},
      {ClickBuy1st | ClickBuy2nd | DragToMerge1 | DragToTrack1, true, true, false},
      {495, true, true, true},
      {DragToTrack2, true, false, true},  // hand-edited: later tips without the earlier ones
  };
  for (const Case& c : cases) {
    // A fresh registry keeps one case's tips out of the next; the player data went with it and
    // must be loaded before Start writes to it.
    SingletonRegistry::ResetAll();
    PlayerDataSystem::Instance().Init();
    const TutorialSystem& t = Start(c.tips);
    EXPECT_EQ(t.CanBuyBird(), c.canBuy) << c.tips;
    EXPECT_EQ(t.CanDrag(), c.canDrag) << c.tips;
    EXPECT_EQ(t.HasOffline(), c.hasOffline) << c.tips;
  }
}

TEST_F(TutorialTest, TheGuidedSequenceResumesAtItsFirstTipNotHad) {
  EXPECT_EQ(Start(ClickBuy1st | ClickBuy2nd).CurrentTip(), DragToMerge1);
  SingletonRegistry::ResetAll();
  PlayerDataSystem::Instance().Init();
  // Hand-edited: later tips had, earlier ones missing.
  EXPECT_EQ(Start(DragToMerge1 | NewBox | OpenBox).CurrentTip(), ClickBuy1st);
}

TEST_F(TutorialTest, OnlyTheCurrentTipIsTouchedByTouchCurrTip) {
  TutorialSystem& t = Start(ClickBuy1st | ClickBuy2nd);
  // DragToMerge1 is the current tip here, so touching the one after it must change nothing.
  t.TouchCurrTip(DragToTrack1);
  EXPECT_FALSE(t.HadTip(DragToTrack1));
  t.TouchCurrTip(DragToMerge1);
  EXPECT_TRUE(t.HadTip(DragToMerge1));
  EXPECT_EQ(t.CurrentTip(), DragToTrack1);
  EXPECT_EQ(PlayerDataSystem::Instance().FeatureTip(), ClickBuy1st | ClickBuy2nd | DragToMerge1);
}

TEST_F(TutorialTest, TouchingATipAlreadyHadNeitherLogsNorSaves) {
  TutorialSystem& t = Start(ClickBuy1st);
  engine::LogCapture log;
  t.TouchTip(ClickBuy1st);
  EXPECT_FALSE(log.Contains("TouchTip"));
  // The key is still absent here, so its presence after the next touch proves that this touch
  // wrote the save.
  EXPECT_FALSE(store.HasKey("GameSave1"));
  t.TouchTip(ClickBuy2nd);
  EXPECT_TRUE(log.Contains("TouchTip(ClickBuy2nd) : ClickBuy1st, ClickBuy2nd"));
  EXPECT_TRUE(store.HasKey("GameSave1"));
}

// Bits the game does not know are kept in the save and left out of every query.
TEST_F(TutorialTest, UnknownBitsAreKeptAndIgnored) {
  // None of these three bits belongs to a tip, so they must not move CurrentTip on or appear among
  // the names.
  const int unknown = 16 | 512 | (1 << 20);
  TutorialSystem& t = Start(ClickBuy1st | unknown);
  EXPECT_EQ(t.CurrentTip(), ClickBuy2nd);
  EXPECT_FALSE(t.CanDrag());
  t.TouchTip(ClickBuy2nd);
  EXPECT_EQ(PlayerDataSystem::Instance().FeatureTip(), ClickBuy1st | ClickBuy2nd | unknown);
  EXPECT_EQ(FeatureTipNames(t.featureTip), "ClickBuy1st, ClickBuy2nd");
}

TEST_F(TutorialTest, NewBirdsSetTheLevelTips) {
  auto load = ResourceStation::Instance().LoadJson<BirdTable>();
  for (int i = 0; i < 5 && load.IsPending(); ++i) Tick();
  TutorialSystem& t = Start(495);
  const struct {
    const char* id;
    int tip;
  } cases[] = {{"Bird1_3", 0},       {"Bird1_4", BirdLv4}, {"Bird1_5", BirdLv5},
               {"Bird1_6", BirdLv6}, {"Bird1_7", BirdLv7}, {"Bird1_8", 0}};
  for (const auto& c : cases) {
    // The mask grows from case to case, so each result is compared with the mask just before it; a
    // bird with tip 0 must leave it unchanged.
    const int before = t.featureTip;
    t.CheckNewBirdTip(c.id);
    EXPECT_EQ(t.featureTip, before | c.tip) << c.id;
  }
}

}  // namespace
