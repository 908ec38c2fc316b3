/*
 * Drives animators, puppets and particles by the clock and checks what they report and where they
 * leave the node. Run goes on frame by frame, while a single engine.Step with a large time stands
 * for a long frame, in which events must be neither lost nor repeated.
 */
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/motion/puppet.h"
#include "tests/engine/stage.h"

namespace orv {
namespace {

using AnimationTest = Stage;

TEST_F(AnimationTest, EventsFireOnceARunAlsoInALongFrame) {
  auto& animator = world.Add<Animator>();
  animator.AddState("Shut").X(world, {{0, 0}});
  animator.AddState("Open", 1)
      .OnTrigger("Open")
      .X(world, {{0, 0}, {1, 8, Ease::Linear}})
      .Event(1, Note("end"))
      .Event(0.5f, Note("half"))
      .Then("Shut");
  animator.SetTrigger("Open");
  Run(0.26f);
  EXPECT_NEAR(world.position.x, 2.08f, 0.01f);
  // Leaps from 0.26 past both events and the end of the state: they fire by their time, not in the
  // order they were added, and Shut then puts x back to 0.
  engine.Step(10);
  Run(1);
  EXPECT_EQ(Notes(), "half end");
  EXPECT_EQ(world.position.x, 0);
}

TEST_F(AnimationTest, AnAnimatorStartsAnewOnActivationAndStopsWhenAnEventHidesIt) {
  auto& animator = world.Add<Animator>();
  animator.AddState("Show", 1)
      .Loop()
      .Event(0.5f, [this] { world.SetActive(false); })
      .Event(0.6f, Note("too far"));
  animator.AddState("Held").OnBool("IsOpen", true);
  // Three loops fit in this step, but the event at 0.5 hides the node in the first, so the one at
  // 0.6 must not follow.
  engine.Step(3);
  EXPECT_FALSE(world.ActiveSelf());
  EXPECT_EQ(Notes(), "");

  world.SetActive(true);
  animator.SetBool("IsOpen", true);
  EXPECT_TRUE(animator.InState("Held"));
  // Hiding and showing again drops the bools as well as the state, else IsOpen would lead straight
  // back to Held.
  world.Hidden().SetActive(true);
  EXPECT_TRUE(animator.InState("Show"));
  EXPECT_FALSE(animator.GetBool("IsOpen"));
}

// Both arguments are pasted in as they are, so they must be JSON list items and members, or empty.
std::string Rig(const std::string& parts, const std::string& clips) {
  return R"({"sprites": [], "skins": {"plain": {}}, "parts": [)" + parts + R"(], "clips": {)" + clips + "}}";
}

TEST_F(AnimationTest, APuppetReportsEveryCycleButAOneShotOnce) {
  auto& puppet = world.Add<Puppet>(
      PuppetRig::Parse(Rig(R"({"name": "body"})", R"("hop": {"length": 0.5, "tracks": {}})"), "hopper"));
  puppet.onComplete.Add(Note("cycle"));
  puppet.Play("hop", true);
  // Cycles of 0.5 end at 0.5 and 1.0, so 1.1 in one step reports two.
  engine.Step(1.1f);
  EXPECT_EQ(Notes(), "cycle cycle");
  puppet.Play("hop", false);
  Run(2);
  EXPECT_EQ(Notes(), "cycle");
}

TEST_F(AnimationTest, ABadRigNamesItsFileAndFault) {
  const std::pair<std::string, std::string> cases[] = {
      {Rig(R"({"name": "a", "parent": "b"})", ""), "no part \"b\""},
      {Rig(R"({"name": "a", "parent": "a"})", ""), "hangs from itself"},
      {Rig(R"({"name": "a"})", R"("c": {"length": 0, "tracks": {}})"), "no length"},
      {Rig(R"({"name": "a"})", R"("c": {"length": 1, "tracks": {"a": {"z": []}}})"), "no channel \"z\""},
      {"{", "parse error"},
  };
  for (const auto& bad : cases) {
    // Even text that is not JSON must come out as a runtime_error with the file's name in front.
    EXPECT_THAT([&] { PuppetRig::Parse(bad.first, "bad.json"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::StartsWith("bad.json: "), testing::HasSubstr(bad.second))));
  }
}

TEST_F(AnimationTest, ParticlesEndWithinTheirTotalDuration) {
  auto& sparks =
      world.Add<Particles>(ParticleStyle{.burst = 5, .rate = 50, .duration = 0.4f, .lifetime = {0.5f, 1}});
  Run(0.3f);
  // The burst of 5 and 50 a second for 0.3 make 20, give or take a frame; none has died, as the
  // shortest life is 0.5.
  EXPECT_NEAR(sparks.Count(), 20, 1);
  Run(sparks.TotalDuration() - 0.3f + kFrame);
  EXPECT_EQ(sparks.Count(), 0);
}

}  // namespace
}  // namespace orv
