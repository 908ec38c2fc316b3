/*
 * Checks easing curves, then tweens and sequences on a node: where they start and end, which clock
 * they follow, and who may stop them. A tween belongs to a node and ends with it, and callbacks
 * may change the set of tweens while it is being stepped.
 */
#include "engine/motion/tween.h"

#include "tests/engine/stage.h"

namespace orv {
namespace {

using TweenTest = Stage;

TEST(EaseTest, EveryCurveRunsWithoutAJumpFromZeroToOne) {
  // Counts on InOutBounce being the last of the enum; a curve added after it would go untested.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    float last = 0;
    for (int step = 1; step <= 2000; ++step) {
      const float value = Eased(static_cast<Ease>(ease), static_cast<float>(step) / 2000);
      ASSERT_NEAR(value, last, 0.04f) << "ease " << ease << ", step " << step;
      last = value;
    }
    EXPECT_EQ(last, 1);
  }
}

TEST_F(TweenTest, StartsFromTheValueAtItsFirstStepAndGoesOnWhileHidden) {
  tween::MoveX(world, 200, 1).OnComplete(Note("done"));
  world.At(100, 0).Hidden();
  Run(0.5f);
  // Halfway, the default ease has covered three quarters: 100 + 0.75 * 100 = 175. Had the start
  // been taken at creation, from 0, this would be 150.
  EXPECT_NEAR(world.position.x, 175, 0.01f);
  Run(0.6f);
  EXPECT_EQ(world.position.x, 200);
  EXPECT_EQ(Notes(), "done");
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessUnscaled) {
  Time().scale = 3;
  tween::After(world, 1, Note("real")).Unscaled();
  tween::After(world, 1, Note("game"));
  // At three times the speed this is 1.2 of game time, past the 1 awaited, but only 0.4 of real
  // time.
  Run(0.4f);
  EXPECT_EQ(Notes(), "game");
}

TEST_F(TweenTest, EndsWithItsOwner) {
  const Tween move = tween::MoveX(world, 1, 1).OnComplete(Note("done"));
  world.Destroy();
  Run(2);
  EXPECT_FALSE(move.Active());
  EXPECT_EQ(Notes(), "");
}

TEST_F(TweenTest, KillsByPropertyAndCompletesOnRequest) {
  tween::MoveX(world, 10, 1).OnComplete(Note("moved"));
  tween::Scale(world, 2, 1).OnComplete(Note("scaled"));
  // The flag completes the tween, so the scale jumps to 2 and its callback runs; the plain Kill
  // below drops the move in silence.
  tween::Kill(world, TweenProperty::Scale, true);
  EXPECT_EQ(world.scale.x, 2);
  EXPECT_TRUE(tween::IsTweening(world, TweenProperty::Position));
  tween::Kill(world);
  Run(2);
  EXPECT_EQ(Notes(), "scaled");
}

TEST_F(TweenTest, ACallbackMayKillAndStartOthers) {
  tween::After(world, 0, [this] {
    tween::Kill(world);
    // Many new tweens on another owner, added in mid-step, must not upset the stepping; one
    // started here waits for the next frame even with no delay.
    for (int i = 0; i < 100; ++i) tween::After(canvas, 0, nullptr);
    tween::After(world, 0, Note("new"));
  });
  tween::After(world, 0, Note("killed"));
  Run(kFrame);
  EXPECT_EQ(Notes(), "");
  Run(kFrame);
  EXPECT_EQ(Notes(), "new");
}

TEST_F(TweenTest, ASequencePausesFromInsideAndLosesNothingToALongFrame) {
  Sequence walk(world);
  walk.Append(tween::MoveX(world, 10, 1))
      .Join(tween::MoveY(world, 4, 0.5f))
      .AppendCallback([&] { walk.Pause(); })
      .Append(tween::MoveX(world, 30, 1).SetEase(Ease::Linear))
      .OnComplete(Note("arrived"));
  // The pause falls at 1, so the other 4 of this step are not spent on the second move, which
  // waits at 10.
  engine.Step(5);
  Run(1);
  EXPECT_THAT(world.position, IsAt(10, 4));
  walk.Resume();
  Run(0.5f);
  EXPECT_THAT(world.position, IsAt(20, 4));
  engine.Step(5);
  EXPECT_EQ(Notes(), "arrived");
}

TEST_F(TweenTest, LoopsPunchesAndCountsLandExactly) {
  int coins = 0;
  tween::MoveX(world, 10, 0.3f).SetLoops(2, LoopType::Yoyo).SetDelay(0.1f);
  tween::PunchScale(world, {0.25f, 0.25f}, 0.5f);
  // The largest int has no exact float, so a count worked out in floats would miss it or overflow
  // at the end.
  tween::Number(
      world, [&] { return coins; }, [&](int value) { coins = value; }, 2147483647, 0.5f);
  Run(0.4f);
  EXPECT_NEAR(world.position.x, 10, 0.01f);
  Run(0.4f);
  EXPECT_EQ(world.position.x, 0);
  EXPECT_EQ(world.scale.x, 1);
  EXPECT_EQ(coins, 2147483647);
}

}  // namespace
}  // namespace orv
