/*
 * Runs the manager from startup through saving, timed deadlines, repeated actions and rewarded
 * advertisements. Tests advance simulated time with Pass or leave the game with Away, then compare
 * an ordered list of notes, the captured log, armed deadlines and the journals written to disk.
 * Lifetime uses the bare fixture because it varies the startup itself, while Clock and Ads start
 * the game first.
 */
#include <gmock/gmock.h>

#include "core/audio/sound.h"
#include "core/const/deadlines.h"
#include "engine/base/format.h"
#include "engine/render/screen.h"
#include "state/rules/deadlines.h"
#include "tests/support/log_capture.h"
#include "tests/support/saved_game.h"

namespace orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Managed : public testing::Test, public SavedGame {
 protected:
  // The returned callback accepts any arguments, so one helper serves events and actions of
  // different signatures.
  auto Note(const std::string& line) {
    return [this, line](auto&&...) { notes.push_back(line); };
  }
  static void ArmIn(const char* key, double seconds) { Deadline::ArmIn(key, TimeSpan::FromSeconds(seconds)); }
  // A journal that does not exist yet reads as empty text.
  static std::string Reports(const char* journal = "analytics.jsonl") {
    return ReadFile(DataPath(journal)).value_or("");
  }

  LogCapture log;
  Object owner;
  std::vector<std::string> notes;
};

using Lifetime = Managed;

TEST_F(Lifetime, TheMainSceneStartsItsLayersInOrderAndThenLogsIn) {
  Init();
  MainSceneStart& start = Manager().mainSceneStart;
  // Registered in a different order from the one expected below, so the result shows the layers'
  // own order and not that of registration.
  start.canvases.Add(Note("canvases"));
  start.tutorial.Add(Note("tutorial"));
  start.park.Add(Note("park"));
  start.popOutRouter.Add(Note("router"));
  EventManager::RegisterEvent(EventCode::ShowOfflinePopOut, owner, Note("offline"));
  EnterMainScene();
  Away(10);
  EXPECT_THAT(notes, ElementsAre("router", "park", "tutorial", "canvases", "offline", "offline"));
  EXPECT_TRUE(Deadline::IsArmed(Const::TEvent_ProductGold));
  EXPECT_FALSE(Deadline::IsArmed(Const::TEvent_ADEvent));
  for (const char* name :
       {"ta_app_start", "login", "ta_app_end", "duration", "app_version", "last_logout_time"}) {
    EXPECT_THAT(Reports(), HasSubstr(name));
  }
  // The keys and the ad id of the profile are in use during startup but must not be written to the
  // log.
  for (const auto& secret :
       {profile.saveKey, profile.services.TopOnAPPKey, profile.services.rewarded_AD_ID_Android}) {
    EXPECT_EQ(log.Count(secret), 0);
  }
}

TEST_F(Lifetime, AFreshGameOrAnUnfinishedTutorialGetsNoOfflineOffer) {
  Start();
  // The 9 wrenches mark the saved game. A fresh start shows 0 and the next round 9 again, which
  // also shows that the fresh start did not overwrite the save.
  Game().baseInfo.wrench = 9;
  Quit();
  for (const bool fresh : {true, false}) {
    profile.isCreateNewSaveData = fresh;
    profile.isTutorial = !fresh;
    Init();
    EventManager::RegisterEvent(EventCode::ShowOfflinePopOut, owner, Note("offline"));
    EnterMainScene();
    EXPECT_EQ(Game().baseInfo.wrench, fresh ? 0 : 9);
  }
  EXPECT_TRUE(notes.empty());
}

TEST_F(Lifetime, TheAutosaveFollowsTheGamesSpeed) {
  Start();
  // A save is due every 30 game seconds: none at 29.5, the first at 30. At triple speed 20.5
  // seconds count as 61.5 and bring two more.
  Pass(29.5f);
  EXPECT_EQ(log.Count("已成功保存"), 0);
  Pass(0.5f);
  Manager().SetSpdUpRatio(3);
  Pass(20.5f);
  EXPECT_EQ(log.Count("已成功保存"), 3);
}

TEST_F(Lifetime, TheNotchIsMeasuredInDesignUnits) {
  Boot();
  // The design is twice as wide as this screen, so the insets double: 40 to 80 and 10 to 20. The
  // screen has to be set before StartInit measures it.
  TheScreen() = {.size = {540, 1170}, .unsafe = {.top = 40, .bottom = 10}};
  Manager().StartInit();
  EXPECT_EQ(Manager().UITopOffset, 80);
  EXPECT_EQ(Manager().UIBottomOffset, 20);
}

class Clock : public Managed {
 protected:
  // Starting the game replaces the clock, so it is taken only afterwards.
  CountSystem& ticks = (Start(), *Manager().countSystem);
};

TEST_F(Clock, ADeadlineComesOnTimeAndSoonerWhenSpedUp) {
  // Still armed after 9.5 seconds and gone after 10.1.
  ArmIn("plain", 9.9);
  Pass(9.5f);
  EXPECT_TRUE(Deadline::IsArmed("plain"));
  Pass(0.6f);
  EXPECT_FALSE(Deadline::IsArmed("plain"));
  ArmIn("fast", 10);
  Manager().SetSpdUpRatio(3);
  // At triple speed 3 seconds count as 9, short of the 10 needed; the fourth makes 12.
  Pass(3);
  EXPECT_TRUE(Deadline::IsArmed("fast"));
  Pass(1);
  EXPECT_FALSE(Deadline::IsArmed("fast"));
}

TEST_F(Clock, WhatExpiredMeanwhileFiresOnReturnInTableOrderByItsTitle) {
  Game().progress.impromptuEvents.clear();
  // b expires later than a yet fires first, so the table's order decides and not the expiry time.
  // The log names it without the part from the underscore on.
  ArmIn("b_12", 50);
  ArmIn("a", 20);
  Away(60);
  // Cleared after the return, so the lines checked come from the next frame.
  log.lines.clear();
  Pass(kFrame);
  std::erase_if(log.lines, [](const std::string& line) { return !line.starts_with("计时器到了"); });
  EXPECT_THAT(log.lines, ElementsAre("计时器到了b的时间点", "计时器到了a的时间点"));
}

TEST_F(Clock, AKeyThatAnEarlierHandlerRemovedIsSkipped) {
  const DateTime now = FunctionScript::GetCurrentTime();
  // The key's hour has long passed after a day away, but the new day's handling removes it before
  // its turn, so it must not fire. The entry behind it must still be reached, which the line about
  // "after" shows.
  Manager().SetDeadLine(Deadline::GachaKey(1), now.AddHours(1), 1);
  ArmIn("after", 1);
  Away(24 * 3600);
  Pass(kFrame);
  EXPECT_EQ(Game().recNums.loggedDays, 2);
  EXPECT_EQ(log.Count("计时器到了扭蛋倒计时"), 0);
  EXPECT_EQ(log.Count("没有发现after的计时方法"), 1);
}

TEST_F(Clock, ARecurringDeadlineWhoseHandlerFailsIsTriedAgain) {
  // A house gives the production something to pay out, which raises the event handled below. That
  // handler throws on its first call only.
  Game().BuildHouse(1);
  int failures = 1;
  EventManager::RegisterEvent(EventCode::AddMoneyHint_UI, owner, [&failures](int) {
    if (failures-- > 0) throw std::runtime_error("broken");
  });
  const std::string fired = Format("计时器到了{}的时间点", Const::TEvent_ProductGold);
  Manager().SetDeadLine(Const::TEvent_ProductGold, FunctionScript::GetCurrentTime().AddSeconds(1));
  log.lines.clear();
  Pass(2);
  EXPECT_EQ(log.Count("failed: broken"), 1);
  // The failure must not cost the game its recurring deadline: it stays armed, and the second
  // firing succeeds.
  ASSERT_TRUE(Deadline::IsArmed(Const::TEvent_ProductGold));
  Pass(11);
  EXPECT_EQ(log.Count(fired), 2);
  EXPECT_EQ(log.Count("failed: broken"), 1);
  EXPECT_TRUE(Deadline::IsArmed(Const::TEvent_ProductGold));
}

TEST_F(Clock, AMarkKeepsItsFirstActionUntilItsOwnerGoes) {
  auto window = std::make_unique<Object>();
  ticks.RegisterUpdateAction(Note("first"), "mark", *window);
  // Ignored, because the mark is taken. Once the owner is destroyed the mark is free and "third"
  // is accepted. Each accepted action runs on registering and again on the tick.
  ticks.RegisterUpdateAction(Note("second"), "mark");
  Pass(1);
  window.reset();
  ticks.RegisterUpdateAction(Note("third"), "mark");
  Pass(1);
  ticks.UnRegisterUpdateAct("mark");
  // With the mark unregistered, neither a forced call nor a tick may run anything.
  ticks.ForceAct("mark");
  Pass(1);
  EXPECT_THAT(notes, ElementsAre("first", "first", "third", "third"));
}

TEST_F(Clock, AFailingActionIsLoggedAndTheClockGoesOn) {
  int calls = 0;
  ticks.RegisterUpdateAction(
      [&](DateTime) {
        // The call on registering succeeds; the three ticks that follow throw, which gives three
        // log lines. Removing "other" during a tick takes effect from the next tick on.
        if (calls++ == 0) return;
        ticks.UnRegisterUpdateAct("other");
        throw std::runtime_error("broken");
      },
      "faulty");
  ticks.RegisterUpdateAction(Note("other"), "other");
  Pass(3);
  EXPECT_EQ(log.Count("faulty failed: broken"), 3);
  EXPECT_EQ(notes.size(), 2u);  // on registering, and in the tick that removed it
}

// Warnings go into the same notes as rewards, so one comparison checks their order and the absence
// of either.
class Ads : public Managed {
 protected:
  Ads() {
    Start();
    EventManager::RegisterEvent(EventCode::ShowWarningContent, owner, [this](const WarningArgs& warning) {
      notes.push_back(warning.dialogContent);
    });
  }

  void Watch(AdOutcome outcome) {
    Service<HouseAds>().outcome = outcome;
    Manager().WatchAD(Note("reward"), {{"reason", "test"}});
  }
};

TEST_F(Ads, AWholeSpotIsSilentAndPaysTwoFramesAfterItCloses) {
  Manager().SetSpdUpRatio(3);
  Watch(AdOutcome::Play);
  Pass(4.9f);
  Service<HouseAds>().Click();
  EXPECT_TRUE(Sound::Instance().IsMuted());
  while (Service<HouseAds>().Playing()) Pass(kFrame);
  EXPECT_FALSE(Sound::Instance().IsMuted());
  // One frame after closing, the reward must still be pending; the second frame delivers it.
  Pass(kFrame);
  EXPECT_TRUE(notes.empty());
  Pass(kFrame);
  EXPECT_THAT(notes, ElementsAre("reward"));
  // Paying the reward also saves the game. The journal must carry the reason that Watch passed
  // along.
  EXPECT_TRUE(SaveFile());
  EXPECT_THAT(Reports(),
              testing::AllOf(HasSubstr("ad_ecpm"), testing::ContainsRegex("ad_complete.*\"test\"")));
  EXPECT_THAT(Reports("attribution.jsonl"), testing::AllOf(HasSubstr("ad_shown"), HasSubstr("ad_clicked")));
}

TEST_F(Ads, ASpotCutShortPaysNothingAndTheNextIsReady) {
  Watch(AdOutcome::Play);
  Pass(2);
  // Closed after 2 seconds, before its end, so no reward is due.
  Service<HouseAds>().Close();
  Pass(5);
  for (const AdOutcome outcome : {AdOutcome::Close, AdOutcome::Fail}) {
    Watch(outcome);
    Pass(1);
  }
  // Closing early is silent; the failed playback gives the one message.
  EXPECT_THAT(notes, ElementsAre("广告加载失败,请稍后尝试"));
  EXPECT_FALSE(Sound::Instance().IsMuted());
  EXPECT_FALSE(SaveFile());
  Watch(AdOutcome::Reward);
  Pass(1);
  // The attempts without a reward are not counted.
  EXPECT_EQ(Game().recNums.adTimes, 1);
}

TEST_F(Ads, MissesWarnAndPauseTheRequests) {
  const char* const kMiss = "广告加载失败:( 请稍后再尝试一下吧";
  Watch(AdOutcome::None);
  Pass(6);
  Watch(AdOutcome::None);
  Pass(6.5f);
  Watch(AdOutcome::None);
  // Three attempts give three miss messages but two failed loads. The warning about tapping too
  // often appears only after the second miss.
  EXPECT_THAT(notes, ElementsAre(kMiss, kMiss, "点击过于频繁,请休息一下再来哦~", kMiss));
  EXPECT_EQ(log.Count("onRewardedVideoAdLoadFail"), 2);
}

}  // namespace
}  // namespace orv
