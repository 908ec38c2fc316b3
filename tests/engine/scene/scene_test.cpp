/*
 * Checks the life of nodes and components: callback order, destruction, hiding, lookup by path,
 * reparenting and scene loading. Most tests attach a component that writes a word for each
 * callback into the notebook of the stage, run some frames, and compare the words in order.
 * Reading the notebook also empties it, so each comparison covers only what happened since the
 * last one.
 */
#include "engine/motion/tween.h"
#include "tests/engine/stage.h"

namespace orv {
namespace {

using SceneTest = Stage;

class Witness : public Component {
 public:
  explicit Witness(std::vector<std::string>& notes) : notes_(notes) {}

  // Run right after the callback's own note, so that a test can change the scene from inside it.
  Action onDisable, onUpdate;

  void OnEnable() override { notes_.push_back("enable"); }
  void Start() override { notes_.push_back("start"); }
  void OnDestroy() override { notes_.push_back("destroy"); }
  void LateUpdate() override { notes_.push_back("late"); }
  void OnDisable() override {
    notes_.push_back("disable");
    if (onDisable) onDisable();
  }
  void Update() override {
    notes_.push_back("update");
    if (onUpdate) onUpdate();
  }

  Routine NoteNextFrame() {
    co_await NextFrame();
    notes_.push_back("routine");
  }

 private:
  std::vector<std::string>& notes_;
};

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
  auto& witness = world.Add<Witness>(notes);
  // Waiting for the next frame means the one stepped below, where the routine resumes after
  // updates and tweens but before the late update.
  witness.StartRoutine(witness.NoteNextFrame());
  tween::After(world, 0, Note("tween"));
  Run(kFrame);
  EXPECT_EQ(Notes(), "enable start update tween routine late");
}

TEST_F(SceneTest, AComponentIsLiveOnlyWhenEnabledAndShown) {
  auto& witness = world.Hidden().AddChild("Child").Add<Witness>(notes);
  witness.SetEnabled(false);
  world.SetActive(true);
  Run(kFrame);
  EXPECT_EQ(Notes(), "");
  witness.SetEnabled(true);
  world.SetActive(false);
  // No frame ran between the two calls, so there is no start or update.
  EXPECT_EQ(Notes(), "enable disable");
}

TEST_F(SceneTest, ANodeMayDestroyItsParentFromAnUpdate) {
  Node& parent = world.AddChild("Parent");
  auto& first = parent.AddChild("First").Add<Witness>(notes);
  const Ref<Witness> second = parent.AddChild("Second").Add<Witness>(notes);
  first.onUpdate = [&] {
    // Throws away the notes up to this point, leaving only what the destruction causes.
    Notes();
    first.GetNode().Destroy();
    parent.Destroy();
    EXPECT_TRUE(second) << "it is freed only at the end of the frame";
  };
  Run(kFrame);
  // Each component is disabled and destroyed just once, though the first is hit both directly and
  // through its parent. The second gets no further update.
  EXPECT_EQ(Notes(), "disable disable destroy destroy");
  EXPECT_FALSE(second);
  EXPECT_EQ(world.ChildCount(), 0);
}

TEST_F(SceneTest, ShowingANodeAgainWhileItIsBeingHiddenLeavesItConsistent) {
  auto& first = world.AddChild("First").Add<Witness>(notes);
  auto& second = world.AddChild("Second").Add<Witness>(notes);
  // Shows the world again from within the call that is hiding it, before the second child has had
  // its turn.
  first.onDisable = [&] { world.SetActive(true); };
  world.SetActive(false);
  // Otherwise any later disabling would call it and show the world again.
  first.onDisable = nullptr;
  EXPECT_TRUE(first.Live() && second.Live());
}

TEST_F(SceneTest, APathStartsAtAnyDepthAndGoesOnByDirectChildren) {
  Node& panel = canvas.AddChild("Deep").AddChild("Panel");
  Node& icon = panel.AddChild("Row").AddChild("Icon");
  EXPECT_EQ(TheScene().Find("Panel/Row/Icon"), &icon);
  // Icon is a grandchild of Panel, and only the first name of a path may be found at any depth.
  EXPECT_EQ(TheScene().Find("Panel/Icon"), nullptr);
  EXPECT_EQ(icon.Path(), "Canvas/Deep/Panel/Row/Icon");
  panel.SetActive(false);
  EXPECT_EQ(TheScene().Find("Row/Icon"), nullptr);
  EXPECT_EQ(TheScene().Find("Row/Icon", Search::HiddenToo), &icon);
}

TEST_F(SceneTest, AStretchedNodeKeepsItsPlaceUnderAnotherParentAndBack) {
  Node& panel = canvas.AddChild("Panel").Sized(400, 200).Pin(anchor::TopLeft, {40, -60}).Scaled(0.5f);
  Node& button = panel.AddChild("Button").Stretch({10, 20, 30, 40});
  panel.AddChild("Later");
  const Rect before = button.WorldRect();
  EXPECT_THAT(before.min, IsAt(-495, 820));

  button.SetParent(canvas.AddChild("Mask").Stretch());
  EXPECT_THAT(button.WorldRect().min, IsAt(before.min.x, before.min.y));
  EXPECT_THAT(button.WorldRect().max, IsAt(before.max.x, before.max.y));

  button.SetParent(panel);
  button.SetSiblingIndex(0);
  // A stretched node's size is relative to its parent: insets 10 + 30 and 20 + 40 give -40 and
  // -60.
  EXPECT_THAT(button.size, IsAt(-40, -60));
  EXPECT_THAT(button.scale, IsAt(1, 1));
  EXPECT_EQ(&panel.Child(0), &button);
}

TEST_F(SceneTest, ALoadWaitsToBeLetInAndSparesPersistentNodes) {
  const Ref<Node> kept = TheScene().Persistent().AddChild("Manager");
  const Ref<Node> old = world;
  const auto load = TheScene().LoadAsync(
      {.index = 1, .build = Note("build"), .preparations = {Note("a"), Note("b")}, .allowActivation = false});
  // Fifty frames, ample for both preparations, yet the build waits for permission and the old
  // scene stays.
  Run(1);
  EXPECT_EQ(Notes(), "a b");
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_TRUE(old);

  load->allowActivation = true;
  Run(kFrame);
  EXPECT_EQ(Notes(), "build");
  // The load frees the old world, so its fate is read through the Ref. The plain reference in the
  // stage must not be used any more.
  EXPECT_TRUE(kept && !old && load->done);
}

}  // namespace
}  // namespace orv
