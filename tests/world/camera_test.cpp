/*
 * Moves the park's camera with fingers, wheel and direct calls, and reads back its position, size
 * and view. Gestures are given in pixels and results in world units. At the fixture's usual 540 by
 * 960 screen and size 9.6 the view is 19.2 units high, so 50 pixels make one unit.
 */
#include "engine/input/pointer_handler.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/group.h"
#include "tests/world/park_fixture.h"

namespace orv {

namespace {

using CameraTest = ParkFixture;

constexpr Vec2 kMiddle{270, 480};

MATCHER_P2(Near, x, y, "") {
  *result_listener << arg.x << ", " << arg.y;
  // Measures the distance between the points, so both coordinates share one tolerance of 0.02
  // units.
  return Distance(arg, {x, y}) < 0.02f;
}

TEST_F(CameraTest, TheSizeFollowsTheScreenAndTheViewStaysInsideThePark) {
  for (const auto& [screenSize, size] :
       {std::pair{Vec2(540, 960), 9.6f}, {Vec2(540, 1170), 11.5f}, {Vec2(720, 960), 8.0f}}) {
    TheScreen().size = screenSize;
    Open();
    EXPECT_NEAR(Camera::Lifted()->orthographicSize, size, 0.001f);
    // A target far outside pushes the view into the corner, where its edge shows the park's limit.
    manager.CamFocusOn({99, 99}, true);
    Pass(2);
    EXPECT_THAT(Camera::Main()->View().max, Near(27, 15));
    manager.CamFocusOn({-99, -99}, true);
    Pass(2);
    EXPECT_THAT(Camera::Lifted()->View().min, Near(-27, -13));
  }
}

TEST_F(CameraTest, ADragOutrunsTheFingerAndIsNoTapButAShakyTapIs) {
  auto& hints = Heard(EventCode::ShowWarningContent);
  Open();
  const Vec2 house = Find("House1").WorldPosition();
  TapAt(house, {2, 0});
  EXPECT_EQ(hints.size(), 1u);

  TapAt(house, {50, 0});  // one unit
  Pass(2);
  EXPECT_EQ(hints.size(), 1u);
  // The finger went one unit to the right, so the camera goes 1.5 units to the left.
  EXPECT_THAT(ParkCamera().Position(), Near(house.x - 1.5f, house.y));
}

TEST_F(CameraTest, APressOnTheInterfaceOrWhileLockedMovesNothing) {
  Open();
  Node& canvas = TheScene().Root().AddChild("Canvas");
  canvas.Add<Canvas>();
  canvas.AddChild("Window").Sized(100, 100).Add<HitBlocker>();
  ParkCamera().JumpTo({0, 0});
  // The press lands on the blocker in the middle of the canvas; the later ones at 50, 50 lie
  // outside it.
  Swipe(kMiddle, {200, 0});
  Pass(1);
  EXPECT_THAT(ParkCamera().Position(), Near(0, 0));

  manager.CamLockOn(TheScene().Root().AddChild("Target").At(5, 2));
  Swipe({50, 50}, {200, 0});
  Pass(2);
  EXPECT_THAT(ParkCamera().Position(), Near(5, 2));
  manager.CamUnlock();
  Swipe({50, 50}, {100, 0});
  Pass(2);
  // 100 pixels are two units, times 1.5 makes three: 5 - 3 = 2.
  EXPECT_THAT(ParkCamera().Position(), Near(2, 2));
}

TEST_F(CameraTest, PinchAndWheelZoomWithinLimitsAndAPopOutEndsAtTheRestingSize) {
  Open();
  const auto pinch = [&](float from, float to) {
    TheInput().Press(0, {10, 10});
    TheInput().Press(1, {10, 10 + from});
    Pass(kFrame);
    TheInput().Move(1, {10, 10 + to});
    Pass(kFrame);
    TheInput().CancelPointers();
    Pass(3 * kFrame);
    return ParkCamera().Size();
  };
  EXPECT_FLOAT_EQ(pinch(100, 200), 8.1f);
  // Closing the fingers by 800 pixels would go far beyond the limit, so the size stops at 9.6.
  EXPECT_FLOAT_EQ(pinch(900, 100), 9.6f);
  TheInput().Scroll(kMiddle, 50);
  Pass(kFrame);
  EXPECT_FLOAT_EQ(ParkCamera().Size(), 6);

  ParkCamera().ZoomInOnPlot({26, 14});
  Pass(1);
  EXPECT_THAT(ParkCamera().Position(), Near(23.5f, 12.7f));
  ParkCamera().EndZoom();
  Pass(2);
  EXPECT_THAT(Camera::Main()->View().max, Near(27, 13));
  // The size returns to 9.6 and not to the 6 that the wheel had left.
  EXPECT_FLOAT_EQ(ParkCamera().Size(), 9.6f);
}

TEST_F(CameraTest, LabelsFadeWhenThePlayerRestsAndReturnWithATouch) {
  Open();
  const Group& label = *Find("ToyDrawer/NameFrame").Get<Group>();
  Pass(1.9f);
  EXPECT_EQ(label.alpha, 1);
  Pass(0.8f);
  EXPECT_EQ(label.alpha, 0);
  Swipe({5, 5}, {0, 0});
  Pass(0.6f);
  EXPECT_EQ(label.alpha, 1);
}

}  // namespace

}  // namespace orv
