/*
 * Follows visitors through their whole stay: how they are chosen and drawn, how they queue, pay
 * and react to taps, and how they return to the pool. Most tests put a single walker on a straight
 * way with Walker and look at its state after some time; Hold and the pool are used to cut actions
 * short. The long runs at the end let everything happen together and check the crowd's books after
 * every second.
 */
#include "engine/input/hit_test.h"
#include "engine/motion/puppet.h"
#include "tests/support/full_park.h"
#include "tests/world/park_fixture.h"
#include "world/facilities/animation_deco.h"
#include "world/fixtures/park_gate.h"
#include "world/light_ctrl.h"
#include "world/rewards/balloon_manager.h"
#include "world/rewards/in_world_pick_up.h"

namespace orv {

namespace {

using enum OhManAnimationStat;

constexpr int kCoinBubble = 1, kEventBubble = 17, kChatBubble = 19;

class Visitors : public ParkFixture {
 protected:
  // Casting to a reference throws if the facility isn't an animated one, so a wrong type ends the
  // test here.
  static AnimationDeco& Ride(int type) { return dynamic_cast<AnimationDeco&>(*Park().decos.at(type)); }
  static OhManBase& WalkerPast(const AnimationDeco& ride) {
    // The way runs 2.2 units below the ride, from two units before it to four units past it.
    return Walker(ride.Position() + Vec2(-2, -2.2f), ride.Position() + Vec2(4, -2.2f));
  }
  void RunAFullParkAtTripleSpeed(int seconds);
  void TapBubble(const OhManBase& ohMan) { TapAt(ohMan.Position() + Vec2(0, 1.8f)); }
};

TEST_F(Visitors, NobodyComesBeforeTheParkOpensAndThenTheCrowdFillsToItsCap) {
  Open();
  // The call has no effect while the state says that visiting hasn't started, so it is made again
  // after the flag is set.
  Park().StartOhManVisiting();
  Pass(10);
  EXPECT_TRUE(Crowd().walkingOhMan.empty());

  Game().progress.startOhManVisiting = true;
  Park().StartOhManVisiting();
  Pass(80);
  EXPECT_EQ(Crowd().walkingNormals, 25);
  for (const OhManBase* ohMan : Crowd().walkingOhMan) EXPECT_TRUE(ohMan->isEnterthePark);
  EXPECT_EQ(Crowd().bubbleOhManNumber, DBase::SValue().bubbleLimit);

  Park().SwitchLight(true);
  EXPECT_EQ(Crowd().walkingNormals, 25) << "nobody leaves early";
  // The cap is lower at night, but the crowd only shrinks as visitors finish their walks, hence
  // the long wait.
  Pass(200);
  EXPECT_NEAR(Crowd().walkingNormals, 10, 1);
}

TEST_F(Visitors, TheFamousComeFirstThenStaffUpToFiveAClassThenPassersBy) {
  Game().baseInfo.lootedFamousOhMan = {2, 5, 5};
  // Gives nine known visitors: two famous ones, as the repeated 5 counts once, no Artist, five of
  // the seven Butlers and both Pilots. The tenth is then a passer-by.
  Game().baseInfo.lootedOHMan = {{OHManClass::Artist, 0}, {OHManClass::Butler, 7}, {OHManClass::Pilot, 2}};
  Open();
  std::string order;
  for (int i = 0; i < 10; ++i) {
    Park().CreateWalkingOhMan();
    const OhManSkeleton& who = *Crowd().walkingOhMan.back()->animCtrl;
    // One letter for each visitor: F for the famous, n for a passer-by, otherwise the first letter
    // of the class.
    order += who.famous ? 'F' : who.IsNormal() ? 'n' : EnumName(who.m_Class)[0];
  }
  EXPECT_EQ(order, "FFBBBBBPPn");
  ExpectConsistentCrowd();
}

TEST_F(Visitors, OnlyRightAndUpShowsTheBack) {
  Open();
  // The skin ending in -1 is the back view. Of the three ways that show the front, only right and
  // down is mirrored.
  for (const auto& [way, skin, mirrored] : {std::tuple{Vec2(1, 1), "butler-1", false},
                                            {Vec2(1, -1), "butler", true},
                                            {Vec2(-1, 1), "butler", false},
                                            {Vec2(-1, -1), "butler", false}}) {
    const OhManBase& ohMan = Walker({0, 0}, way);
    const OhManSkeleton& looks = *ohMan.animCtrl;
    EXPECT_EQ(looks.puppet.Skin(), skin);
    EXPECT_EQ(looks.puppet.flipX, mirrored);
    const auto& gait =
        ohMan.currentAnimState == OhManAnimationStat::Run ? looks.runAnimName : looks.walkAnimName;
    // The clips are kept in pairs, front at 0 and back at 1, so the skin's ending picks the one
    // that must be playing.
    EXPECT_EQ(looks.puppet.Clip(), gait[std::string_view(skin).ends_with("-1")])
        << "the clip of the same view";
  }
}

TEST_F(Visitors, ThreeQueueAtARideAndPlayInTurnAndEachPays) {
  // The ids come out as 31, 51 and 61, one for each of the three rides.
  for (const int type : {3, 5, 6}) Game().BuildDeco(type, type * 10 + 1);
  Open();
  for (const auto& [type, play] : {std::pair{3, HHT}, {5, BBC}, {6, YYY}}) {
    std::vector<OhManBase*> four;
    four.reserve(4);
    for (int i = 0; i < 4; ++i) four.push_back(&WalkerPast(Ride(type)));
    Pass(2);
    EXPECT_EQ(std::ranges::count_if(four, &OhManBase::isInQ), 3);

    // A copy, because the ride's own list changes as visitors leave the queue during the loop.
    const std::vector<OhManBase*> queue = Ride(type).inQOhMan;
    for (const OhManBase* next : queue) {
      const int coins = Game().Money();
      ASSERT_TRUE(PassUntil([&, play = play] { return next->currentAnimState == play; }, 10));
      // Counted over all four, so that two visitors playing at once would show.
      EXPECT_EQ(std::ranges::count_if(four, &OhManBase::isPlaying), 1);
      ASSERT_TRUE(PassUntil([&] { return !next->isPlaying; }, 10));
      EXPECT_GT(Game().Money(), coins);
    }
    EXPECT_TRUE(PassUntil([] { return Crowd().walkingOhMan.empty(); }, 15))
        << "all walk on, and none plays twice";
  }
}

TEST_F(Visitors, NobodyQueuesAtAnEmptyPlotOrAtNight) {
  Game().BuildDeco(3, 31);
  Open();
  const OhManBase& byDay = WalkerPast(Ride(5));
  Pass(3);
  Park().SwitchLight(false);
  // This ride is built, unlike the one above, so only the night can keep the visitor from
  // queueing.
  const OhManBase& byNight = WalkerPast(Ride(3));
  Pass(3);
  EXPECT_FALSE(byDay.isInQ || byNight.isInQ);
}

TEST_F(Visitors, AnInterruptedJumpOrLookAroundDoesNotRestartAHeldVisitor) {
  Open();
  for (const OhManAnimationStat cutShort : {Kan, Jump}) {
    OhManBase& ohMan = Walker({0, -3}, {20, -3});
    ohMan.SwitchStat(cutShort);
    // Both actions end by themselves after a while and would then set the visitor walking again;
    // the 20 seconds leave time for that.
    ohMan.Hold();
    Pass(20);
    EXPECT_EQ(ohMan.Position(), Vec2(0, -3)) << (cutShort == Kan ? "look around" : "jump");
    Crowd().ReturnToPool(ohMan);
  }
}

TEST_F(Visitors, ALookAroundEndedByThePoolDoesNotRestartTheNextWalk) {
  Open();
  OhManBase& first = Walker({0, -3}, {20, -3});
  first.SwitchStat(Kan);
  Crowd().ReturnToPool(first);
  OhManBase& again = Walker({0, -3}, {20, -3});
  // The pool must hand out the same visitor, otherwise nothing left over from the first walk could
  // reach the second.
  ASSERT_EQ(&again, &first);
  again.Hold();
  Pass(20);
  EXPECT_EQ(again.Position(), Vec2(0, -3));
}

TEST_F(Visitors, TheCoinThrownAtTheGateIsOnlyAPicture) {
  Open();
  Park().CreateWalkingOhMan();
  OhManBase& ohMan = *Crowd().walkingOhMan.back();
  // With no staff and nobody famous in a new game, the first to come is a passer-by.
  ASSERT_TRUE(ohMan.animCtrl->IsNormal());
  ohMan.animCtrl->isFacingRight = true;
  ohMan.ThrowCoinTo(*Park().parkGate->pigBank);
  const auto thrown = ohMan.GetNode().Parent()->GetAllInChildren<InWorldPickUp>();
  // Throwing the coin is what counts as entering the park.
  ASSERT_TRUE(ohMan.isEnterthePark);
  ASSERT_EQ(thrown.size(), 1u);
  Node& coin = thrown.front()->GetNode();

  const int coins = Game().Money();
  // Looks at the coin twice in its flight, about 0.1 and 0.3 seconds after the throw.
  for (const float flown : {0.1f, 0.2f}) {
    Pass(flown);
    ParkCamera().JumpTo(coin.WorldPosition());
    // The tap must pass through the coin, even with the camera right on it.
    EXPECT_NE(HitWorld(Camera::Main()->WorldToScreen() * coin.WorldPosition()), &coin);
    TapAt(coin.WorldPosition());
  }
  EXPECT_EQ(Game().Money(), coins);
  Pass(0.5f);
  EXPECT_FALSE(coin.ActiveInHierarchy());
}

TEST_F(Visitors, ACoinBubblePaysWithItsBonusAndAChatPaysNothing) {
  // The bonus comes on top of the plain pay, 1 + 99 = 100 times in all, so the pay must divide by
  // 100. A chat pays 0, which divides as well.
  Game().modifier.coinBubbleRatio = 99;
  Open();
  OhManBase& ohMan = Walker({0, -3}, {20, -3});
  for (const int type : {kChatBubble, kCoinBubble}) {
    const int coins = Game().Money();
    GiveBubble(ohMan, type);
    Pass(0.6f);
    // The chat bubble is tapped 0.8 units to the right of the visitor, the coin bubble straight
    // above.
    TapAt(ohMan.Position() + Vec2(type == kChatBubble ? 0.8f : 0, 1.8f));
    EXPECT_EQ(ohMan.currentAnimState, Jump);
    EXPECT_EQ(Crowd().bubbleOhManNumber, 0);
    EXPECT_EQ(Game().Money() > coins, type == kCoinBubble);
    EXPECT_EQ((Game().Money() - coins) % 100, 0);
    Pass(1);
    EXPECT_NE(ohMan.currentAnimState, Jump);
  }
  EXPECT_EQ(Game().recNums.ohManBubbleTimes_Coin, 1);
}

TEST_F(Visitors, AnEventHoldsVisitorAndCameraUntilItEndsInAnyWay) {
  auto& windows = Heard(EventCode::OpenBaseWindow);
  Open();
  OhManBase& ohMan = Walker({-20, -3}, {40, -3});
  GiveBubble(ohMan, kEventBubble);
  // While the game is in this state a tap on the bubble must be ignored, so the bubble is still
  // there for the next one.
  manager.gameStat = GameStat::Anim;
  TapBubble(ohMan);
  EXPECT_TRUE(windows.empty());
  manager.gameStat = GameStat::Normal;

  // The screen reports no open window, so the event is broken off at once and lets go of the
  // camera.
  TapBubble(ohMan);
  EXPECT_FALSE(ParkCamera().isFocus) << "the window refused to open";

  // The refused event has used up the first bubble.
  GiveBubble(ohMan, kEventBubble);
  screen.openWindow = WindowType::RandomEvent;
  TapBubble(ohMan);
  const Vec2 spot = ohMan.Position();
  Pass(20);
  EXPECT_EQ(ohMan.Position(), spot);
  EXPECT_TRUE(ParkCamera().isFocus);

  screen.openWindow = WindowType::Null;
  Pass(3);
  EXPECT_TRUE(ParkCamera().isFocus) << "the result is still to be read";
  // Closing the result is what sets the visitor walking and frees the camera, not the end of the
  // window itself.
  windows.back().closeAct();
  Pass(1);
  EXPECT_GT(ohMan.Position().x, spot.x);
  EXPECT_FALSE(ParkCamera().isFocus);
  // Another zoom starts after the event is over, and a second call of the same closing action must
  // leave it alone.
  ParkCamera().ZoomInOn({0, 0});
  windows.back().closeAct();
  EXPECT_TRUE(ParkCamera().isFocus) << "a late close must not end somebody else's zoom";
}

// Trains, nights, balloons and taps come as they do in play. Nobody may be lost, miscounted or left standing.
void Visitors::RunAFullParkAtTripleSpeed(int seconds) {
  FillPark();
  Game().progress.startOhManVisiting = true;
  Open();
  manager.InitProductTimer();
  Time().scale = 3;
  std::map<const OhManBase*, std::pair<Vec2, int>> stillSince;
  size_t largestCrowd = 0;
  // Stops at the first second that fails, so one fault doesn't repeat itself through the rest of
  // the run.
  for (int second = 0; second < seconds && !HasFailure(); ++second) {
    if (second % 120 == 0) manager.ChangeTrainStat(TrainStat::Coming);
    // Every seventh second a bubble is tapped, if there is one, so that rewards and jumps mix with
    // the walking.
    if (const auto bubbles = TheScene().Root().FindAll("RewardBubble"); second % 7 == 0 && !bubbles.empty()) {
      TapAt(bubbles.front()->WorldPosition());
    }
    Pass(1);
    Skip(1);
    ExpectConsistentCrowd();
    largestCrowd = std::max(largestCrowd, Crowd().walkingOhMan.size());
    for (const OhManBase* ohMan : Crowd().walkingOhMan) {
      auto& [place, since] = stillSince[ohMan];
      // Stores the new place and compares the old one with it; a visitor who has moved starts
      // counting afresh. One who last moved in second 40 fails in second 50.
      if (std::exchange(place, ohMan->Position()) != ohMan->Position()) since = second;
      EXPECT_LT(second - since, 10) << "stuck at " << place.x << ", " << place.y;
    }
  }
  EXPECT_GT(largestCrowd, 50u);
  // Visitors out and pooled together are all that were ever made, so a bound on the sum shows that
  // the pool is being used again.
  EXPECT_LT(Crowd().walkingOhMan.size() + Crowd().ohManBasePool.size(), 90u);
  EXPECT_THAT(Park()._balloonManager->GetNode().ChildCount(),
              ::testing::AllOf(::testing::Gt(0), ::testing::Le(2)));
  // Effects and numbers must be used again too; a count that grew with time would break these
  // limits.
  EXPECT_LT(manager.vfxManager->GetNode().ChildCount(), 20);
  EXPECT_LT(manager.floatingWordManager->GetNode().ChildCount(), 10);
}

TEST_F(Visitors, AFullParkStaysInOrder) {
  // Just past second 120, so that a second train comes while the first one's passengers may still
  // be about.
  RunAFullParkAtTripleSpeed(130);
}

TEST_F(Visitors, AFullParkStaysInOrderForAnHour) {
  RunAFullParkAtTripleSpeed(3600);
}

}  // namespace

}  // namespace orv
