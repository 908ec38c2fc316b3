/*
 * Taps plots, facilities and timed buildings in the park and checks the events they raise, since
 * there is no interface here to open a window. Each test takes its event lists from Heard before
 * the taps and reads them afterwards. Building has two sides: Game() keeps the state, Park() shows
 * it, and Open builds the scene again from that state, which is how the tests check that a result
 * outlives a restart.
 */
#include "core/const/deadlines.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "state/rules/deadlines.h"
#include "tests/world/park_fixture.h"
#include "world/buildings/house_base.h"
#include "world/buildings/visitor_houses.h"
#include "world/facilities/deco_base.h"
#include "world/facilities/tree_base.h"

namespace orv {

namespace {

using ::testing::ElementsAre;

class Buildings : public ParkFixture {
 protected:
  static std::string TextOf(const std::string& path) { return Find(path).Get<Text>()->text; }
  // Pays in the difference, so 300 coins in hand and 100 wanted makes a change of -200.
  static void SetCoins(int coins) { Game().ChangeMoney(coins - Game().Money(), "test"); }
};

TEST_F(Buildings, AHouseGoesFromLockedPlotToAStageForItsToys) {
  auto& hints = Heard(EventCode::ShowWarningContent);
  auto& offers = Heard(EventCode::ShowHouseBuildPopOut);
  auto& windows = Heard(EventCode::OpenBaseWindow);
  Open();
  // Plenty of coins, so that only the missing toy can be what keeps the plot locked.
  SetCoins(1'000'000);
  Tap("House1");
  EXPECT_EQ(hints.at(0).dialogContent, "获得任意<color=#EE3333>午后茶点</color>系列玩偶才能解锁");

  Game().ChangeMHNumber(101, 1);
  const int price = CeilToInt(DBase::AllRoomAccsByType()[1].front()->roomExpend);
  SetCoins(price - 1);
  // One coin short, the plot is no longer locked but can't be built on either, so neither mark
  // shows.
  EXPECT_FALSE(Shown("House1/LockMark") || Shown("House1/AddMark"));
  SetCoins(price);
  EXPECT_TRUE(Shown("House1/AddMark"));
  Tap("House1");
  EXPECT_EQ(offers.at(0).type, 1);
  EXPECT_TRUE(ParkCamera().isFocus);
  // No pop-out exists here to end the zoom when it closes, so the test does it.
  ParkCamera().EndZoom();

  // The first call records the house in the state, the second puts it up in the scene and starts
  // the show.
  Game().BuildHouse(1);
  Park().BuildHouse(1);
  Tap("House1");
  EXPECT_TRUE(windows.empty()) << "it takes no taps during the show";
  Pass(1.2f);
  Tap("House1");
  EXPECT_EQ(windows.at(0).windowType, WindowType::RoomDeco);
  EXPECT_EQ(windows.at(0).para1, 1);
  EXPECT_EQ(TextOf("House1/NameFrame/NameTxt"), "午后茶点收藏屋 Lv.0");
  EXPECT_FALSE(Shown("House1/Picture/Slot0/Toy"));

  Game().PutMHInHouse(1, 0, 101);
  // The toy went into the state only; building the scene again is what brings it onto the stage.
  Open();
  EXPECT_TRUE(Shown("House1/Picture/Slot0/Toy"));
  EXPECT_EQ(Park().houses.at(1)->onHouseMHStages[0].mh->sprite->name, "MH/teatime_1");
  EXPECT_FALSE(Shown("House1/Picture/Slot1") || Shown("House1/Site"));
}

TEST_F(Buildings, AFacilityNamesWhatUnlocksItAndTheLastOfTwoBuildsWins) {
  auto& hints = Heard(EventCode::ShowWarningContent);
  auto& offers = Heard(EventCode::ShowDecoBuildPopOut);
  Open();
  Tap("Deco1");
  Tap("Deco5");
  EXPECT_EQ(hints.at(0).dialogContent, "完成一定的任务解锁");
  EXPECT_EQ(hints.at(1).dialogContent, "建造设施<color=#EE3333>甜筒小车</color>才能解锁");

  Game().BuildDeco(1, 11);
  Tap("Deco1");
  EXPECT_TRUE(offers.empty());
  // Level 12 arrives while 11 is still being put up, and its pictures must be the ones that stay.
  Game().BuildDeco(1, 12);
  // The first round looks at the live build, the second at the scene that Open made from the
  // state.
  for (int start = 0; start < 2; ++start) {
    Pass(1.5f);
    EXPECT_EQ(Find("Deco1/Picture/Sprite").Get<SpriteRenderer>()->sprite->name, "Decorations/tree2_all");
    EXPECT_EQ(Park().trees.at(0).front()->sp->sprite->name, "Decorations/tree2");
    EXPECT_EQ(Park().trees.at(2).front()->sp->sprite->name, "Decorations/tree2_2");
    // A width other than 1 would be left over from an animation that was cut short.
    EXPECT_EQ(Park().trees.at(2).front()->GetNode().scale.x, 1);
    Open();
  }
  Tap("Deco1");
  EXPECT_EQ(offers.at(0).type, 1);
}

TEST_F(Buildings, EveryLevelOfEveryFacilityAndTreeHasItsPictures) {
  Open();
  for (const auto& [id, deco] : DBase::AllDecos()) Park().BuildDeco(deco.type, id, false, false);
  Pass(1);
  // A picture that can't be found is looked for in the log, by the words for an invalid path.
  EXPECT_EQ(log.Count("是无效路径"), 0);
}

TEST_F(Buildings, ConstructionCountsDownAcrossARestartAndThenOpensItsFeature) {
  auto& speedUps = Heard(EventCode::ShowSpdUPBuildPopOut);
  auto& news = Heard(EventCode::TopHintMsg_UI);
  auto& windows = Heard(EventCode::OpenBaseWindow);
  Open();
  Park().timedBuildings.at(1)->BuildHouse();
  Park().timedBuildings.at(7)->BuildHouse();
  Skip(5);
  Open();
  // The building takes an hour: 3600 - 5 = 3595 seconds, which is 59 minutes and 55 seconds.
  EXPECT_EQ(TextOf("TimedBuilding7/TimerPack/TimerTxt"), "59分55秒");
  Tap("TimedBuilding7");
  EXPECT_EQ(speedUps.at(0).id, 7);
  EXPECT_FALSE(ParkCamera().isFocus);

  // More than the 3595 seconds left, so both buildings finish in one jump of the clock.
  Skip(4000);
  // Other news may come in as well, so the list only has to contain these two.
  EXPECT_THAT(news, ::testing::IsSupersetOf({"欧仔小屋建造完成", "名人会馆建造完成"}));
  EXPECT_FALSE(Game().progress.IsLocked(WindowType::OhManWindow));
  EXPECT_TRUE(Deadline::IsArmed(Const::TEvent_FamousEvent));
  EXPECT_FALSE(Shown("TimedBuilding7/TimerPack"));
  Tap("TimedBuilding7");
  EXPECT_EQ(windows.back().windowType, WindowType::UIFamousList);
}

TEST_F(Buildings, WhileTheCameraFollowsOnlyFixturesAnswerAndARefusedDrawerShutsAgain) {
  auto& hints = Heard(EventCode::ShowWarningContent);
  auto& offers = Heard(EventCode::ShowTimedBuildPopOut);
  auto& windows = Heard(EventCode::OpenBaseWindow);
  Open();
  manager.gameStat = GameStat::Anim;
  for (const char* name : {"House1", "Deco1", "TimedBuilding1", "ParkLuckyWheel", "ToyDrawer"}) Tap(name);
  Pass(1);
  EXPECT_TRUE(hints.empty() && offers.empty());

  // From here on the screen reports the toy window as open, so the drawer's request counts as
  // granted.
  screen.openWindow = WindowType::ToyWindow;
  for (int tap = 0; tap < 2; ++tap) {
    Tap("ToyDrawer");
    Pass(1);
  }
  std::vector<WindowType> asked;
  asked.reserve(windows.size());
  for (const OpenWindowArgs& args : windows) asked.push_back(args.windowType);
  // Three taps on the drawer make two requests: the first is refused and the drawer shuts, the
  // second is granted, and the third finds it open and asks for nothing.
  EXPECT_THAT(asked, ElementsAre(WindowType::UIWheel, WindowType::ToyWindow, WindowType::ToyWindow));
}

TEST_F(Buildings, HiredStaffStepOutOfTheirHouse) {
  Game().progress.timedBuildingProgress[1].buildingStat = TimedBuidingState::Built;
  Open();
  Park().SpawnOhMan(OHManClass::Pilot);
  // Asked for straight after the Pilot, the Merchant is the only one to come out.
  Park().SpawnOhMan(OHManClass::Merchant);
  ASSERT_TRUE(PassUntil([] { return !Crowd().walkingOhMan.empty(); }, 2.5f));
  EXPECT_LT(Distance(Crowd().walkingOhMan[0]->Position(), Find("TimedBuilding1").position), 0.5f);
  Pass(3);
  EXPECT_EQ(Crowd().walkingOhMan.size(), 1u);
  EXPECT_EQ(Crowd().walkingClasses.at(OHManClass::Merchant), 1);
  EXPECT_EQ(log.Count("no skin"), 0);
}

TEST_F(Buildings, AFamousGuestWaitsAloneForTheAnswer) {
  auto& guests = Heard(EventCode::ShowFamousVisitingPopOut);
  Open();
  FamousHouse& house = Park().GetFamousHouse();
  for (const bool accept : {false, true}) {
    house.SpawnOhMan(3);
    Pass(1.5f);
    // Guest 4 is turned away while guest 3 waits, so neither the crowd nor the events below
    // mention him.
    house.SpawnOhMan(4);
    const OhManBase& guest = *Crowd().walkingOhMan.at(0);
    const Vec2 spot = guest.Position();
    Pass(50);  // three calls to look around
    EXPECT_EQ(guest.Position(), spot);
    EXPECT_THAT(Crowd().walkingFamous, ElementsAre(3));
    EXPECT_TRUE(Shown("SpotLight"));

    accept ? house.OhManAccept() : house.OhmanDisappear();
    Pass(1);
    // An accepted guest walks off into the park; a refused one goes without taking a step.
    EXPECT_EQ(guest.Position() != spot, accept);
    EXPECT_FALSE(Shown("SpotLight") || house.IsPresenting());
    Pass(120);
    // Two minutes are enough to leave, and a pool of one after both rounds shows that the same
    // visitor was used again.
    EXPECT_EQ(Crowd().ohManBasePool.size(), 1u);
    ExpectConsistentCrowd();
  }
  EXPECT_THAT(guests, ElementsAre(3, 3));
}

}  // namespace

}  // namespace orv
