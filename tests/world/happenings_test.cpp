// The train, the night, the balloons and the coins lying about.

#include "engine/scene/light.h"
#include "engine/widgets/text.h"
#include "tests/world/park_fixture.h"
#include "world/light_ctrl.h"
#include "world/rewards/balloon_manager.h"
#include "world/rewards/piggy_bank.h"

namespace orv {

namespace {

using Happenings = ParkFixture;

TEST_F(Happenings, TheTrainBringsFifteenPassengersAndItsSignalFollowsTheWait) {
  Game().progress.finishTutorials = {0};
  Open();
  EXPECT_TRUE(Shown("TrafficLight/Green"));
  manager.ChangeTrainStat(TrainStat::Coming);
  Pass(7.9f);
  EXPECT_TRUE(Crowd().walkingOhMan.empty());
  // Together with the 7.9 seconds above this makes 19.4, enough for the train to arrive, empty and
  // leave.
  Pass(11.5f);
  EXPECT_EQ(Crowd().walkingNormals, 15);
  EXPECT_EQ(Game().progress.currentTrainStat, TrainStat::CD);
  EXPECT_FALSE(Shown("ParkTrain"));

  // The wait is part of the state, so the signal must stay off after a restart too.
  Open();
  EXPECT_FALSE(Shown("TrafficLight/Green"));
  Skip(DBase::SValue().trainCD + 1);
  EXPECT_TRUE(Shown("TrafficLight/Green"));
}

TEST_F(Happenings, AWaitThatEndsDuringTheRideLeavesTheTrainReady) {
  Open();
  // Three different moments of the ride. Each time the clock jumps past the whole wait while the
  // train is still out, and the 20 seconds after that let the ride finish.
  for (const float endsAfter : {2.0f, 9.0f, 14.0f}) {
    manager.ChangeTrainStat(TrainStat::Coming);
    Pass(endsAfter);
    Skip(DBase::SValue().trainCD + 1);
    Pass(20);
    EXPECT_EQ(Game().progress.currentTrainStat, TrainStat::ReadyToGo) << endsAfter;
  }
}

TEST_F(Happenings, ANewPlayerStartsByDayAndDuskTakesFiveSeconds) {
  const auto nightsInTen = [&] {
    int nights = 0;
    // The comma opens the park first and then reads the light of the scene just built.
    for (int start = 0; start < 10; ++start) nights += (Open(), Park().light->isNight);
    return nights;
  };
  EXPECT_EQ(nightsInTen(), 0);
  LightCtrl& light = *Park().light;
  light.SwitchLight(true);
  Pass(2);
  const float dusk = light.globleLight->intensity;
  Pass(3.1f);
  EXPECT_LT(dusk, 1);
  EXPECT_LT(light.globleLight->intensity, dusk);
  EXPECT_GT(light.pointLights.front()->intensity, 0);

  // It is night now, and each call turns the light over: day, night, day. The calls come without a
  // pause, so the later ones cut into a change under way and the last must still reach full
  // daylight.
  light.SwitchLight(true);
  light.SwitchLight(true);
  light.SwitchLight(true);
  Pass(6);
  EXPECT_EQ(light.globleLight->intensity, 1);
  EXPECT_EQ(light.pointLights.front()->intensity, 0);

  Game().progress.finishTutorials = {0};
  // With the tutorial done the start varies, so ten starts must show both nights and days.
  EXPECT_THAT(nightsInTen(), ::testing::AllOf(::testing::Gt(0), ::testing::Lt(10)));
}

TEST_F(Happenings, ABalloonPaysForEveryTapUntilItBurstsAndIsUsedAgain) {
  Open();
  const BalloonManager::Kind& balloons = Park()._balloonManager->normal;
  // Even an allowance of 0 pays for one tap, the one that bursts the balloon; an allowance of 3
  // pays for three.
  for (const auto& [allowed, paid] : {std::pair{0, 1}, {3, 3}}) {
    Game().progress.balloonClickTimes = allowed;
    Park().CreateABalloon(true);
    Pass(10);
    int payments = 0;
    // One tap more than is paid for, to show that a burst balloon gives nothing.
    for (int tap = 0; tap <= paid; ++tap) {
      // A balloon may pay in coins or in tickets, so the two are added up.
      const int wealth = Game().Money() + Game().baseInfo.MHTicket;
      // Find sees hidden nodes as well, so the last tap still has a place to go after the burst.
      TapAt(Find("Balloon").WorldPosition());
      payments += Game().Money() + Game().baseInfo.MHTicket > wealth;
    }
    EXPECT_EQ(payments, paid);
    Pass(0.5f);
    EXPECT_TRUE(balloons.flying.empty());
  }
  EXPECT_EQ(Game().recNums.ballonClickedTimes, 4);
  Park().CreateABalloon(true);
  Pass(60);
  // One idle balloon after three flights means that no second one was ever made.
  EXPECT_EQ(balloons.idle.size(), 1u);
}

TEST_F(Happenings, SavedPickUpsComeBackUnlessEmptyOrAtAnUnknownPoint) {
  auto& saved = Game().baseInfo.onScreenPickUps;
  // Only the first can come back: the second holds nothing and the third names a point the park
  // doesn't have.
  saved = {{0, {ItemType::Heart, 40}}, {1, {ItemType::Coin, 0}}, {999, {ItemType::Coin, 5}}};
  Open();
  EXPECT_FALSE(Shown("InWordPickUp_Coin"));
  const int coins = Game().Money();
  Tap("CoinPt/InWordPickUp_Diamond");
  EXPECT_EQ(Game().Money(), coins + 40);
  // A collected entry is blanked and stays in the map, which is why the size is still 3.
  EXPECT_EQ(saved.at(0).type, ItemType::Null);
  EXPECT_EQ(saved.size(), 3u);
  EXPECT_EQ(Park().diamondPickUpPool.size(), 1u);
}

TEST_F(Happenings, DropsTakeNoTapsInTheAirAndMergeWhereTheyLand) {
  Game().BuildDeco(2, 21);
  Open();
  const int coins = Game().Money();
  for (int drop = 0; drop < 2; ++drop)
    Park().CreatePickUp(ItemType::Coin, 7, Find("Deco2"), *Park().pickUpPts[3]);
  // Both drops are still in the air, so the tap that follows must pay nothing.
  Pass(0.3f);
  Tap("InWordPickUp_Coin");
  Pass(1);
  EXPECT_EQ(Game().Money(), coins);
  // The second drop of 7 joins the first at point 3, and the object it came in goes to the pool.
  EXPECT_EQ(Game().baseInfo.onScreenPickUps.at(3).number, 14);
  EXPECT_EQ(Park().coinsPickUpPool.size(), 1u);

  Park().SpawnCoinPickUps();
  Pass(5);
  int lying = 0;
  for (const auto& [point, pickUp] : Game().baseInfo.onScreenPickUps) lying += pickUp.number;
  // The production may be spread over several points, so the sum is compared: the 14 from before
  // plus one round.
  EXPECT_EQ(lying, 14 + Game().CoinProduct_Deco());
}

TEST_F(Happenings, EmptyingThePiggyBankPaysItsCoins) {
  const int full = DBase::SValue().piggyBankMaxLimit;
  Game().progress.piggyBank = {true, full};
  Open();
  EXPECT_FALSE(Shown("PiggyBank"));
  Park().piggyBank->Init();
  Park().piggyBank->Appear();
  Pass(1);
  EXPECT_TRUE(Shown("PiggyBank/MaxMark"));

  const int coins = Game().Money();
  // The first tap empties the bank. The second finds nothing in it and must count neither as a
  // click nor as a payment.
  for (int tap = 0; tap < 2; ++tap) Tap("PiggyBank");
  Pass(1.1f);
  EXPECT_EQ(Game().Money(), coins + full);
  EXPECT_EQ(Game().recNums.piggyBankClickTimes, 1);
  EXPECT_EQ(Find("PiggyBank/NameFrame/NameTxt").Get<Text>()->text, "× 0");
}

}  // namespace

}  // namespace orv
