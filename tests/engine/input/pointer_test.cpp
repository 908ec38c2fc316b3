/*
 * Plays presses, moves and releases on a small stage and compares the notes that listeners leave,
 * in their order. Targets are pads on the canvas and colliders in the world; the last test moves a
 * body through an area, without a pointer. Reading the notes empties them, so an expectation
 * covers only what came since the last read.
 */
#include "engine/input/collider.h"
#include "engine/scene/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "tests/engine/stage.h"

namespace orv {
namespace {

class PointerTest : public Stage {
 protected:
  EventTrigger& Watch(Node& node) {
    auto& trigger = node.Add<EventTrigger>();
    trigger.onDown.Add(Note(node.name + ".down"));
    trigger.onUp.Add(Note(node.name + ".up"));
    trigger.onClick.Add(Note(node.name + ".click"));
    return trigger;
  }

  Node& Pad(std::string name, float x) { return canvas.AddChild(std::move(name)).Sized(200, 200).At(x, 0); }
};

TEST_F(PointerTest, TheReleaseGoesToThePressedNodeWhereverItEnds) {
  Node& source = Pad("a", -300);
  Watch(source);
  auto& target = Watch(Pad("b", 300));
  target.onEnter.Add(Note("b.enter"));
  target.onExit.Add(Note("b.exit"));
  Press({-300, 0});
  // Hidden while held, the source still gets the up but no click; the node under the release hears
  // only enter and exit.
  source.SetActive(false);
  MoveTo({300, 0});
  Release({300, 0});
  EXPECT_EQ(Notes(), "a.down b.enter a.up b.exit");
}

TEST_F(PointerTest, APauseReleasesWithoutAClick) {
  Watch(Pad("a", 0));
  Press({0, 0});
  TheInput().CancelPointers();
  EXPECT_EQ(Notes(), "a.down a.up");
  Release({0, 0});
  Tap({0, 0});
  EXPECT_EQ(Notes(), "a.down a.up a.click");
}

TEST_F(PointerTest, TwoShakyTapsInOneFrameAreBothTaps) {
  Watch(Pad("a", 0)).onUp.Add([](const PointerEvent& event) { EXPECT_FALSE(event.moved); });
  const Vec2 middle = TheScreen().ToPixels({0, 0});
  for (int i = 0; i < 2; ++i) {
    // Both taps are queued before a frame runs, so neither may swallow the other; three pixels
    // each way is still no move.
    TheInput().Press(0, middle);
    TheInput().Release(0, middle + Vec2(3, 3));
  }
  Run(4 * kFrame);
  EXPECT_EQ(Notes(), "a.down a.up a.click a.down a.up a.click");
}

TEST_F(PointerTest, OnlyWhatTakesHitsCoversAButton) {
  auto& button = Pad("button", 0).Add<Button>(Note("click"));
  auto& sheet = canvas.AddChild("Sheet").Stretch().Add<Image>(kClear);
  auto& group = canvas.Add<Group>();
  // Taps first, then reads and so empties the notes: each call judges its own tap alone.
  const auto clicks = [this] { return Tap({0, 0}), Notes() == "click"; };
  EXPECT_TRUE(clicks());
  sheet.takesHits = true;
  EXPECT_FALSE(clicks());
  sheet.SetEnabled(false);
  group.interactable = false;
  EXPECT_FALSE(clicks());
  group.interactable = true;
  button.interactable = false;
  EXPECT_FALSE(clicks());
}

TEST_F(PointerTest, ListenersAreCalledOverACopy) {
  auto& button = Pad("button", 0).Add<Button>();
  Signal<>::Id second = 0;
  // Runs first and changes the list under way: the removed listener is skipped, the added one
  // waits for a later click, and the third is called though the node is destroyed.
  button.onClick.Add([&] {
    button.onClick.Remove(second);
    button.onClick.Add(Note("added"));
    button.GetNode().Destroy();
  });
  second = button.onClick.Add(Note("removed"));
  button.onClick.Add(Note("third"));
  Tap({0, 0});
  EXPECT_EQ(Notes(), "third");
}

TEST_F(PointerTest, TheFrontMostColliderWinsUnlessTheInterfaceCoversIt) {
  world.Add<Camera>().orthographicSize = 9.6f;
  Node& tent = world.AddChild("tent");
  tent.Add<Collider>(Outline({{-2, 0}, {2, 0}, {0, 2}})).depth = SortKey{.order = 100000};
  Node& house = world.AddChild("house");
  house.Add<Collider>(Rect{{-2, 0}, {2, 2}}).depth = SortKey{.order = 50000};
  for (Node* node : {&tent, &house}) node->Add<EventTrigger>().onClick.Add(Note(node->name));
  Tap({0, 150});
  // The tent's edges slope one for one, so at height 1.5 it reaches 0.5 to either side and the
  // house 2: this tap misses the tent in front.
  Tap({150, 150});
  Pad("panel", 0).Add<HitBlocker>();
  Tap({0, 50});
  EXPECT_EQ(Notes(), "tent house");
}

TEST_F(PointerTest, ABodyCannotStepOverATriggerArea) {
  world.AddChild("Gate").At(5, 0).Add<TriggerArea>(Rect::Around({0, 0}, {0.1f, 2}));
  Node& walker = world.AddChild("Walker");
  auto& body = walker.Add<TriggerBody>();
  body.onEnter.Add(Note("in"));
  body.onExit.Add(Note("out"));
  Run(kFrame);
  walker.At(10, 0);
  Run(kFrame);
  EXPECT_EQ(Notes(), "in out");
  walker.At(0, 0);
  // The way back crosses the gate too; without this call, the jump would count as a walk through
  // it.
  body.Teleported();
  Run(kFrame);
  EXPECT_EQ(Notes(), "");
}

}  // namespace
}  // namespace orv
