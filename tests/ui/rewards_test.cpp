#include "core/config/dbase.h"
#include "state/rules/production.h"
#include "tests/ui/ui_fixture.h"

namespace orv {
namespace {

using EventManager::OnSendEvent;

constexpr char kClose[] = "UICollectReward2_PopOut/CloseBtn";

struct CountingTutorial : Object, TutorialPort {
  void TryExcuteTutorialStep(int, int) override { ++reports; }
  int reports = 0;
};

class RewardsTest : public UITest {
 protected:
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
  EXPECT_EQ(Held(), 101);
  EXPECT_EQ(tutorial.reports, 0);

  Tap(kClose);
  EXPECT_EQ(Held(), 101) << "it cannot be closed during its entrance";
  Pass(0.6f);
  Tap(kClose);
  EXPECT_EQ(Held(), 111);
  EXPECT_EQ(tutorial.reports, 6);
  EXPECT_TRUE(Manager().popWindows.empty());
}

TEST_F(RewardsTest, QuittingGrantsTheBundleUnlessTheTutorialOffersItAgain) {
  CollectReward2Args bundle = Wrenches(3);
  for (const bool offeredAgain : {false, true}) {
    bundle.isOfferedAgain = offeredAgain;
    OnSendEvent(EventCode::ShowCollectReward2PopOut, bundle);
    Quit();
    Enter();
    EXPECT_EQ(Held(), 3);
  }
}

TEST_F(RewardsTest, AFlightRunsItsActionOnceAndReusesItsIcons) {
  int landed = 0;
  for (const int icons : {0, 3, 1}) {
    OnSendEvent(EventCode::ShowCollectReward1PopOut,
                {.type = ItemType::Coin, .number = icons, .finishAct = [&] { ++landed; }});
    Pass(2);
  }
  EXPECT_EQ(landed, 2);
  EXPECT_EQ(At("UICollectReward1_PopOut/Icons").ChildCount(), 3);
  EXPECT_FALSE(Shown("SingleReward"));
}

TEST_F(RewardsTest, OfflineEarningsAddUpAcrossPausesAndSurviveAQuit) {
  Game().BuildHouse(1);
  const int hour =
      RoundToInt(DBase::SValue().offlineGoldRatio * 3600.0f * FunctionScript::GetRewardCoinPerSec());
  ASSERT_GT(hour, 0);
  Game().progress.SpdUpBtnEnergy = 0.1f;
  Away(3600);
  Away(5);
  Away(3600);
  EXPECT_EQ(TextAt("UIOffline_PopOut/BG/CoinPack"), "× " + std::to_string(2 * hour));
  EXPECT_EQ(Game().progress.SpdUpBtnEnergy, 1);
  const int before = Game().Money();
  Quit();
  EXPECT_EQ(Game().Money(), before + 2 * hour);
}

TEST_F(RewardsTest, TheContractOnlyFollowsAnAbsenceTooShortToPay) {
  Game().dailyNums.isContracted = false;
  Away(3600);
  EXPECT_FALSE(Shown("UIOffline_PopOut")) << "an empty park earns nothing";
  EXPECT_FALSE(Shown("UIContract_PopOut"));
  Away(5);
  EXPECT_TRUE(Shown("UIContract_PopOut"));
}

TEST_F(RewardsTest, AVideoDoublesTheOfflineEarnings) {
  Game().BuildHouse(1);
  Service<HouseAds>().outcome = AdOutcome::Reward;
  Away(3600);
  Pass(1.5f);
  const int offered = std::stoi(TextAt("UIOffline_PopOut/BG/CoinPack").substr(std::string_view("× ").size()));
  const int before = Game().Money();
  Tap("DoubleBtn");
  Pass(1);
  EXPECT_EQ(Game().Money(), before + 2 * offered);
  EXPECT_FALSE(Shown("UIOffline_PopOut"));
}

}  // namespace

}  // namespace orv
