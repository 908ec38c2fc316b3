/*
 * Drives pooled visual effects, floating texts, sorting orders and the short image and text
 * flourishes inside a simulated stage. The fixture fills the prefab tables and initialises the
 * manager before a test body starts. Tests then ask for effects by event or direct call, advance
 * simulated time with Run, and look nodes up by name to see what plays, what is hidden and what
 * was reused. The waits are chosen around the length of an effect, so changing a duration here
 * means changing the waits too.
 */
#include "core/effects/animator_call_back.h"
#include "core/effects/floating_words_manager.h"
#include "core/effects/sorting_order.h"
#include "core/effects/vfx_manager.h"
#include "core/helpers/tween_effects.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "tests/engine/stage.h"

namespace orv {
namespace {

// Lasts a second.
Node& MakePuff(Node& parent) {
  Node& puff = parent.AddChild("Puff");
  // The last particle can appear at 0.25 s and then lives 0.75 s, which makes the full second that
  // the 0.9 s and 1.1 s marks below straddle.
  puff.Add<Particles>(ParticleStyle{.duration = 0.25f, .lifetime = 0.75f});
  return puff;
}

Node& MakeFlyingText(Node& parent) {
  Node& node = parent.AddChild("Flying");
  auto& text = node.Add<FlyingTxt>();
  text.numText = &node.Add<Text>();
  text.callback = &node.Add<AnimatorCallBack>();
  // The event at 1 of the Rise state runs the text's callback, which is why a run of 1.1 s is
  // enough to see the texts hidden again. The captured reference names the component and not a
  // local object, so it outlives this function for as long as the node keeps the component.
  node.Add<Animator>().AddState("Rise", 1).Event(1, [&text] { text.callback->CallBack(); });
  return node;
}

class Effects : public Stage {
 protected:
  Effects() {
    // One builder serves the world table and the interface table. Both are filled before Init, and
    // ClickStar is left out on purpose of the lookup that must return null.
    manager.vfxPrefabs[VFXName::BuildingSmoke] = MakePuff;
    manager.vfxPrefabs_UI[VFXName::BoomVFX_UI] = MakePuff;
    manager.Init();
  }

  // Searches from the top of the scene, so it finds nodes wherever they hang, be it under the
  // manager, a holder or a window.
  static size_t Count(const char* name, Search search) {
    return TheScene().Top().FindAll(name, search).size();
  }

  // The initializer runs before the constructor body, which therefore can already use the manager.
  VFXManager& manager = world.AddChild("VFX").Add<VFXManager>();
};

TEST_F(Effects, WorldEffectsEndByThemselvesAndAreReused) {
  Node& holder = world.AddChild("Holder").At(5, 5);
  // Each round plays two effects, one at a position and one under the holder. A child count that
  // is still 2 after the second round shows that both came back to the manager and that no third
  // was built.
  for (int round = 0; round < 2; ++round) {
    EventManager::OnSendEvent(EventCode::ShowVfx, {.vfxName = VFXName::BuildingSmoke, .pos = {1, 2}});
    EventManager::OnSendEvent(EventCode::ShowVfx, {.vfxName = VFXName::BuildingSmoke, .parentTrans = holder});
    Run(0.9f);
    EXPECT_THAT(manager.GetNode().Find("Puff")->WorldPosition(), IsAt(1, 2));
    EXPECT_THAT(holder.Find("Puff")->WorldPosition(), IsAt(5, 5));
    // Brings the round to 1.1 s, just past the end of the effects.
    Run(0.2f);
    EXPECT_EQ(Count("Puff", Search::ActiveOnly), 0u);
    EXPECT_EQ(manager.GetNode().ChildCount(), 2);
  }
  EXPECT_EQ(manager.CreateVFX({0, 0}, VFXName::ClickStar), nullptr);
}

TEST_F(Effects, AnEffectCollectedTwiceIsPooledOnce) {
  VFXController* effect = manager.CreateVFX({0, 0}, VFXName::BuildingSmoke);
  effect->CollectVFX();
  // Were the effect pooled a second time here, both of the following calls would hand out the same
  // object, and two users would share it.
  effect->CollectVFX();
  EXPECT_EQ(manager.CreateVFX({0, 0}, VFXName::BuildingSmoke), effect);
  EXPECT_NE(manager.CreateVFX({0, 0}, VFXName::BuildingSmoke), effect);
}

TEST_F(Effects, AnInterfaceEffectEndsUnderAHiddenWindowAndMayGoWithIt) {
  Node& window = canvas.AddChild("Window");
  Node& effect = manager.CreateVFX(window, VFXName::BoomVFX_UI)->GetNode();
  // Hiding the window must not stop the effect from reaching its end.
  window.SetActive(false);
  Run(1.1f);
  EXPECT_FALSE(effect.ActiveSelf());
  // The finished effect stays a child of the window instead of moving back to the manager, so
  // destroying the window takes the pooled effect with it.
  EXPECT_EQ(effect.Parent(), &window);
  window.Destroy();
  Run(kFrame);
  // The pool may still remember the effect that went with the window, so the next request must
  // yield a live one.
  EXPECT_TRUE(manager.CreateVFX(canvas, VFXName::BoomVFX_UI)->Live());
}

TEST_F(Effects, FloatingTextsGrowTheirPoolOnlyWhenItIsEmpty) {
  auto& words = world.AddChild("Words").Add<FloatingWordsManager>();
  words.flyingTextPrefab = MakeFlyingText;
  words.Init();
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 7; ++i) words.ShowText({0, 0}, 0);
    EXPECT_EQ(Count("Flying", Search::ActiveOnly), 7u);
    EXPECT_EQ(world.GetInChildren<Text>()->text, "+0");
    Run(1.1f);
    EXPECT_EQ(Count("Flying", Search::ActiveOnly), 0u);
  }
  // Fourteen texts were shown in two rounds of seven, yet seven nodes exist with the hidden ones
  // included, so the second round built none.
  EXPECT_EQ(Count("Flying", Search::HiddenToo), 7u);
}

TEST_F(Effects, WhatIsLowerAndFurtherLeftIsInFront) {
  // The values fit 1000 - 1000y - 300x, cut toward zero. For (0.5, -0.25) that is 1000 + 250 - 150
  // = 1100. The last two cases pin the cut: -0.4 becomes 0 and 999.7 becomes 999.
  const std::pair<Vec2, int> cases[] = {{{0, 0}, 1000},        {{0.5f, -0.25f}, 1100}, {{-2, -3}, 4600},
                                        {{3.4f, 1.2f}, -1220}, {{0, 1.0004f}, 0},      {{0.001f, 0}, 999}};
  for (const auto& [position, order] : cases) EXPECT_EQ(FunctionScript::GetSoringOrder(position), order);

  Node& node = world.AddChild("Thing").At(1, 0);
  auto &roof = node.Add<SpriteRenderer>(), &figure = node.Add<SpriteRenderer>(),
       &bubble = node.Add<SpriteRenderer>();
  auto& fixed = node.Add<StaticSortingOrder>();
  fixed.extraSprite = &roof;
  // The roof is also the extra sprite, and must still end 3 above the base. At (1, 0) the base is
  // 700, hence 703.
  fixed.order3Sprites = {&roof};
  auto& moving = node.Add<SortingOrder_OhMan>();
  moving.animCtrl = &figure;
  moving.bubbleSprites = {&bubble};
  Run(kFrame);
  // After the move the base is 1000 - 2000 = -1000. The figure follows it and the bubble sits 2
  // above, while the static roof keeps the order from its first place.
  node.At(0, 2);
  Run(kFrame);
  EXPECT_EQ(roof.sortingOrder, 703);
  EXPECT_EQ(figure.sortingOrder, -1000);
  EXPECT_EQ(bubble.sortingOrder, -998);
}

TEST_F(Effects, AnImageIgnoresASecondFlourishWhileOneRuns) {
  auto& image = canvas.AddChild("Icon").Add<Image>();
  AllExtension::BuffHint(image, {1, 1}, Note("hint"));
  // The hint is still running, so this call and the fade are dropped together with their
  // callbacks. Otherwise their notes would appear, and alpha or scale could end away from 1.
  AllExtension::BuffPunchHint(image, {2, 2}, Note("punch"));
  AllExtension::Fade(image, 1, 0, 0.1f, Note("fade"));
  Run(1);
  EXPECT_EQ(Notes(), "hint");
  EXPECT_EQ(image.color.a, 1);
  EXPECT_THAT(image.GetNode().scale, IsAt(1, 1));
}

TEST_F(Effects, ACountingTextEndsOnItsTargetAndInItsOwnColour) {
  auto& text = canvas.AddChild("Count").Add<Text>("-", TextStyle{.color = kBlack});
  AllExtension::ChangingdividedText(text, 2, 8, 30, 0.5f, true);
  // The call itself leaves the text alone; the first number appears when time advances.
  EXPECT_EQ(text.text, "-");
  Run(0.2f);
  // Starts at 0.2 s, while the first count still has 0.3 s to go. The newer target must win, and
  // the colour must return to the black from before the first count.
  AllExtension::ChangingdividedText(text, 8, 12, 30, 0.5f, true, Note("done"));
  Run(0.6f);
  EXPECT_EQ(text.text, "12/30");
  EXPECT_EQ(text.color, kBlack);
  EXPECT_EQ(Notes(), "done");
}

}  // namespace
}  // namespace orv
