/*
 * Checks when routines run, wait and stop, by the words they leave in the notes. A routine belongs
 * to the component that starts it, and the state of that component's node decides whether it goes
 * on.
 */
#include "tests/engine/stage.h"

namespace orv {
namespace {

class RoutineTest : public Stage {
 protected:
  Routine Inner(std::string word) {
    co_await Seconds(0.2f);
    notes.push_back(word);
  }

  Routine Outer() {
    notes.push_back("begin");
    co_await Inner("inner");
    co_await Until([this] { return open; });
    notes.push_back("end");
  }

  Routine EndOwner(bool destroy) {
    // Ending the owner does not cut the routine off here: it runs on to its next wait and is
    // dropped there.
    destroy ? world.Destroy() : world.SetActive(false);
    notes.push_back("on to the wait");
    co_await NextFrame();
    notes.push_back("too far");
  }

  Component& owner = world.Add<Component>();
  bool open = false;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndThroughNestedRoutines) {
  const RoutineHandle handle = owner.StartRoutine(Outer());
  Run(0.18f);
  EXPECT_EQ(Notes(), "begin");
  Run(kFrame);
  EXPECT_EQ(Notes(), "inner");
  Run(1);
  open = true;
  Run(kFrame);
  EXPECT_EQ(Notes(), "end");
  EXPECT_FALSE(handle.Running());
}

TEST_F(RoutineTest, StopsForGoodWhenItsNodeIsHiddenButNotWhenDisabled) {
  owner.StartRoutine(Inner("hidden"));
  world.SetActive(false);
  // Started on a hidden node, it does not even reach "begin", and showing the node later does not
  // revive it.
  owner.StartRoutine(Outer());
  world.SetActive(true);
  owner.StartRoutine(Inner("disabled"));
  owner.SetEnabled(false);
  Run(1);
  EXPECT_EQ(Notes(), "disabled");
}

TEST_F(RoutineTest, MayHideOrDestroyItsOwnNode) {
  // Destroying comes last, since both rounds use the same node.
  for (const bool destroy : {false, true}) {
    world.SetActive(true);
    owner.StartRoutine(EndOwner(destroy));
    Run(1);
    EXPECT_EQ(Notes(), "on to the wait");
  }
}

}  // namespace
}  // namespace orv
