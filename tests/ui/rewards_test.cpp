/*
 * Follows reward bundles, icon flights and offline earnings from the event that offers them to the
 * player's state. A bundle is granted when its pop-up is closed, when another one replaces it or
 * when the game is quit, except that quitting skips one the tutorial will offer again. In these
 * tests Quit is an orderly end, while SaveData followed by Enter without Quit plays a killed game
 * that restarts from its last save. Pop-ups need about 0.6 s before they accept a tap.
 */
#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "state/rules/held_rewards.h"
#include "state/rules/production.h"
#include "tests/ui/ui_fixture.h"

namespace orv {
namespace {

using EventManager::OnSendEvent;

constexpr char kClose[] = "UICollectReward2_PopOut/CloseBtn";

// Takes the tutorial's place at the port and counts the reports it receives. Being a local object
// in its test, it has to outlive every event sent while it is attached.
struct CountingTutorial : Object, TutorialPort {
  void TryExcuteTutorialStep(int, int) override { ++reports; }
  int reports = 0;
};

class RewardsTest : public UITest {
 protected:
  // The tests pick amounts such as 1, 10 and 100, so that the sum alone tells which bundles were
  // granted.
  static CollectReward2Args Wrenches(int count, Action closeAct = nullptr) {
    return {.rewardItems = {{ItemType::Wrench, count}}, .closeAct = std::move(closeAct)};
  }
  static int Held() { return Game().baseInfo.wrench; }
};

TEST_F(RewardsTest, ASecondBundleGrantsTheFirstWithoutTellingTheTutorial) {
  CountingTutorial tutorial;
  Manager().tutorialManager.Attach(tutorial);
  // The first one's action sends a third, which must not be lost either.
  OnSendEvent(EventCode::ShowCollectReward2PopOut,
              Wrenches(1, [] { OnSendEvent(EventCode::ShowCollectReward2PopOut, Wrenches(100)); }));
  OnSendEvent(EventCode::ShowCollectReward2PopOut, Wrenches(10));
  // The second bundle pushes out the first, which grants 1 and runs its action; that sends the
  // 100, which is granted too. The 10 stays on show, and closing it brings the total to 111.
  EXPECT_EQ(Held(), 101);
  EXPECT_EQ(tutorial.reports, 0);

  Tap(kClose);
  EXPECT_EQ(Held(), 101) << "it cannot be closed during its entrance";
  Pass(0.6f);
  Tap(kClose);
  EXPECT_EQ(Held(), 111);
  // The count was still zero after the replacements, so these reports belong to the bundle that
  // the player closes.
  EXPECT_EQ(tutorial.reports, 6);
  EXPECT_TRUE(Manager().popWindows.empty());
}

// Chinese calls a toy won a blind box; English keeps that word for the boxes, and names the toy.
TEST_F(RewardsTest, AToyWonIsNamedInEnglish) {
  constexpr char kName[] = "UICollectReward2_PopOut/BG/Board/Panel/Items/Content/Reward0/Frame/Name";
  for (const auto& [language, shown] :
       {std::pair(LanguageType::Chinese, "盲盒"), {LanguageType::English, "Minty Tea"}}) {
    GameConfig().languageType = language;
    OnSendEvent(EventCode::ShowCollectReward2PopOut, {.mhToy = {{103, 1}}});
    EXPECT_EQ(TextAt(kName), shown);
    Pass(0.6f);
    Tap(kClose);
  }
  GameConfig().languageType = LanguageType::Chinese;
}

TEST_F(RewardsTest, QuittingGrantsTheBundleUnlessTheTutorialOffersItAgain) {
  CollectReward2Args bundle = Wrenches(3);
  // The first round grants 3 on quitting. The second must add nothing, so the total stays at 3
  // instead of reaching 6.
  for (const bool offeredAgain : {false, true}) {
    bundle.isOfferedAgain = offeredAgain;
    OnSendEvent(EventCode::ShowCollectReward2PopOut, bundle);
    Quit();
    Enter();
    EXPECT_EQ(Held(), 3);
  }
}

// A kill after the save at the pause: the bundle on show comes back at the next start, and is granted once.
TEST_F(RewardsTest, AKilledGameOffersTheBundleOnShowAgainOnce) {
  int closed = 0;
  OnSendEvent(EventCode::ShowCollectReward2PopOut, Wrenches(4, [&] { ++closed; }));
  SaveLoadManager::SaveData();
  Enter();
  // The save holds the bundle and not its wrenches; otherwise taking it after the restart would
  // pay twice.
  EXPECT_EQ(Held(), 0);
  ASSERT_TRUE(Shown(kClose));
  SaveLoadManager::SaveData();
  Enter();
  Pass(0.6f);
  Tap(kClose);
  EXPECT_EQ(Held(), 4);
  EXPECT_EQ(closed, 0) << "a closing action does not outlive the game";
  // One more restart after the grant shows that the bundle has left the save.
  SaveLoadManager::SaveData();
  Enter();
  EXPECT_FALSE(Shown(kClose));
  EXPECT_EQ(Held(), 4);
}

// Several come one after another, each held until it is taken; a follow-up runs when its reward is offered,
// and not again when a second kill brings that reward back.
TEST_F(RewardsTest, HeldRewardsComeOneByOneAndRunTheirFollowUpOnce) {
  Game().progress.heldRewards = {
      {.bundle = Wrenches(1), .followUp = HeldReward::FollowUp::EndRatingOffer},
      {.bundle = Wrenches(20)},
  };
  SaveLoadManager::SaveData(true);
  Enter();
  const FixTimeEvent* next = Game().progress.impromptuEvents.Find(Const::TEvent_ActiveRate);
  ASSERT_NE(next, nullptr);
  const DateTime nextOffer = next->dl_TriggerTime;
  // The first reward has left the list to be shown, and the second is still held.
  ASSERT_EQ(Game().progress.heldRewards.size(), 1u);
  SaveLoadManager::SaveData();
  // A minute goes by, so a trigger time set anew from the current time would differ from the one
  // noted above.
  Pass(60);
  Enter();
  EXPECT_EQ(Game().progress.impromptuEvents.Find(Const::TEvent_ActiveRate)->dl_TriggerTime, nextOffer);
  Pass(0.6f);
  Tap(kClose);
  EXPECT_EQ(Held(), 1);
  // The second bundle opens without another restart once the first is closed, and has its own
  // entrance to wait for.
  Pass(0.6f);
  Tap(kClose);
  EXPECT_EQ(Held(), 21);
  EXPECT_TRUE(Game().progress.heldRewards.empty());
  EXPECT_TRUE(Manager().popWindows.empty());
}

TEST_F(RewardsTest, AFlightRunsItsActionOnceAndReusesItsIcons) {
  int landed = 0;
  for (const int icons : {0, 3, 1}) {
    OnSendEvent(EventCode::ShowCollectReward1PopOut,
                {.type = ItemType::Coin, .number = icons, .finishAct = [&] { ++landed; }});
    Pass(2);
  }
  // Three flights are sent, but the one with no icons does not run its action. The flight of one
  // reuses an icon made for the flight of three, so three children remain.
  EXPECT_EQ(landed, 2);
  EXPECT_EQ(At("UICollectReward1_PopOut/Icons").ChildCount(), 3);
  EXPECT_FALSE(Shown("SingleReward"));
}

TEST_F(RewardsTest, OfflineEarningsAddUpAcrossPausesAndSurviveAQuit) {
  Game().BuildHouse(1);
  const int hour =
      RoundToInt(DBase::SValue().offlineGoldRatio * 3600.0f * FunctionScript::GetRewardCoinPerSec());
  // With no income the sums below would hold as zero and prove nothing.
  ASSERT_GT(hour, 0);
  Game().progress.SpdUpBtnEnergy = 0.1f;
  Away(3600);
  // An absence of 5 s is too short to pay, and must neither add to the amount on offer nor wipe
  // it; the two hours around it add up to 2 * hour.
  Away(5);
  Away(3600);
  EXPECT_EQ(TextAt("UIOffline_PopOut/BG/CoinPack"), "× " + std::to_string(2 * hour));
  EXPECT_EQ(Game().progress.SpdUpBtnEnergy, 1);
  const int before = Game().Money();
  // The offer has not been taken, so quitting is what pays it.
  Quit();
  EXPECT_EQ(Game().Money(), before + 2 * hour);
}

TEST_F(RewardsTest, TheContractOnlyFollowsAnAbsenceTooShortToPay) {
  Game().dailyNums.isContracted = false;
  Away(3600);
  EXPECT_FALSE(Shown("UIOffline_PopOut")) << "an empty park earns nothing";
  EXPECT_FALSE(Shown("UIContract_PopOut"));
  // The hour away was long enough to count, though it earned nothing, so the contract stayed away;
  // after 5 s it may appear.
  Away(5);
  EXPECT_TRUE(Shown("UIContract_PopOut"));
}

TEST_F(RewardsTest, AVideoDoublesTheOfflineEarnings) {
  Game().BuildHouse(1);
  Service<HouseAds>().outcome = AdOutcome::Reward;
  Away(3600);
  Pass(1.5f);
  // The prefix has to go because stoi cannot read the multiplication sign. Its length is taken in
  // bytes, where that sign counts for two in UTF-8.
  const int offered = std::stoi(TextAt("UIOffline_PopOut/BG/CoinPack").substr(std::string_view("× ").size()));
  const int before = Game().Money();
  Tap("DoubleBtn");
  Pass(1);
  EXPECT_EQ(Game().Money(), before + 2 * offered);
  EXPECT_FALSE(Shown("UIOffline_PopOut"));
}

}  // namespace

}  // namespace orv
