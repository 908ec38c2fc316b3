/*
 * Gives the world tests a park without the interface, together with a clock and a finger to work
 * it. A test prepares the state, calls Open to build the scene from it, then acts through Tap,
 * Swipe or direct calls and lets time run with Pass or PassUntil. Everything goes through the
 * shared GameManager, whose pointers Open renews for each scene.
 */
#pragma once

#include <set>

#include "core/effects/floating_words_manager.h"
#include "core/effects/vfx_manager.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "tests/support/game_fixture.h"
#include "world/build_park.h"
#include "world/camera_move.h"
#include "world/scene/effects.h"
#include "world/visitors/oh_man_base.h"
#include "world/visitors/oh_man_manager.h"
#include "world/world_manager.h"

namespace orv {

// The shipped park over a new game, without the interface. Nobody visits until a test lets them in.
class ParkFixture : public GameFixture {
 protected:
  static constexpr float kFrame = 1.0f / 45;

  ParkFixture() {
    DBase::Init();
    GameConfig().isTutorial = true;
    BeginGame();
  }

  // Builds the scene from the state as it stands; a second call is a restart.
  void Open() {
    TheScene().Load(GameManager::kOpeningScene, [this](Node& root) {
      // The effect managers come before the park, so that whatever BuildPark and Init reach
      // through the manager belongs to this scene and not to the one before.
      manager.vfxManager = root.AddChild("Effects").Add<VFXManager>();
      manager.floatingWordManager = root.AddChild("Numbers").Add<FloatingWordsManager>();
      RegisterParkEffects(*manager.vfxManager, *manager.floatingWordManager);
      BuildPark(root).Init();
      manager.vfxManager->Init();
    });
    engine.Step(kFrame);
  }

  void Pass(float seconds) {
    // Rounds up to whole frames: 0.3 seconds are 13.5 frames, so 14 are run.
    for (int frame = 0; frame < CeilToInt(seconds / kFrame); ++frame) engine.Step(kFrame);
  }
  [[nodiscard]] bool PassUntil(const std::function<bool()>& done, float atMost = 200) {
    // Asks before each step, so a condition that already holds costs no time, and gives up after
    // atMost seconds.
    for (float passed = 0; !done() && passed < atMost; passed += kFrame) engine.Step(kFrame);
    return done();
  }

  // A finger goes down, travels in one frame, and lifts.
  void Swipe(Vec2 pixel, Vec2 travel) {
    TheInput().Press(0, pixel);
    engine.Step(kFrame);
    // Press, move and release each get a frame of their own, so the engine sees a journey and not
    // one jump.
    TheInput().Move(0, pixel + travel);
    engine.Step(kFrame);
    TheInput().Release(0, pixel + travel);
    Pass(2 * kFrame);
  }
  void TapAt(Vec2 world, Vec2 shake = {0, 0}) {
    // The jump has to come first, since the next line reads the camera's matrix to find the pixel.
    ParkCamera().JumpTo(world);
    Swipe(Camera::Main()->WorldToScreen() * world, shake);
  }
  // Aims 0.3 units above the node's origin, where an object stands on its feet.
  void Tap(const std::string& path) { TapAt(Find(path).WorldPosition() + Vec2(0, 0.3f)); }

  static Node& Find(const std::string& path) {
    // Finds hidden nodes too, unlike Shown, so a node that Find returns need not be visible.
    Node* node = TheScene().Find(path, Search::HiddenToo);
    if (!node) throw std::runtime_error("no node " + path);
    return *node;
  }
  static bool Shown(const std::string& path) { return TheScene().Find(path) != nullptr; }
  static OhManManager& Crowd() { return *Park().ohManManager; }

  // A butler, on a straight way.
  static OhManBase& Walker(Vec2 from, Vec2 to) {
    return Crowd().SpawnRecruitOhMan({{{from}, {to}}}, false, 1);
  }
  static void GiveBubble(OhManBase& ohMan, int type) {
    // The kind of bubble can't be asked for, so all are unlocked and the loop draws until the
    // count of this type goes up. It ends only for a type that can come up.
    Game().progress.lockedOhManBubbleType.clear();
    const int before = Crowd().bubbleOhManTypes[type];
    while (Crowd().bubbleOhManTypes[type] == before) ohMan.SetClickingStat(OhManClickingStat::Bubble);
  }

  // Every visitor is either out and counted once, or pooled and hidden.
  static void ExpectConsistentCrowd() {
    const OhManManager& crowd = Crowd();
    std::set<OhManBase*> all(crowd.walkingOhMan.begin(), crowd.walkingOhMan.end());
    all.insert(crowd.ohManBasePool.begin(), crowd.ohManBasePool.end());
    // A visitor on both lists, or twice on one, would make the set smaller than the sum.
    EXPECT_EQ(all.size(), crowd.walkingOhMan.size() + crowd.ohManBasePool.size());
    // A visitor in the scene but on neither list has been lost.
    EXPECT_EQ(all.size(), crowd.GetNode().GetAllInChildren<OhManBase>(Search::HiddenToo).size());
    for (const OhManBase* idle : crowd.ohManBasePool) EXPECT_FALSE(idle->Live());

    int normals = 0, bubbles = 0;
    std::vector<int> famous;
    std::map<OHManClass, int> staff;
    for (const OhManBase* out : crowd.walkingOhMan) {
      EXPECT_TRUE(out->Live());
      bubbles += out->mClickingStat == OhManClickingStat::Bubble;
      if (out->animCtrl->famous != 0) {
        famous.push_back(out->animCtrl->famous);
      } else {
        ++(out->animCtrl->IsNormal() ? normals : staff[out->animCtrl->m_Class]);
      }
    }
    EXPECT_EQ(crowd.walkingNormals, normals);
    EXPECT_THAT(crowd.walkingFamous, ::testing::UnorderedElementsAreArray(famous));
    // A class that nobody out there belongs to reads as 0 here, which is what its counter must
    // say.
    for (const auto& [ohManClass, count] : crowd.walkingClasses) EXPECT_EQ(count, staff[ohManClass]);
    EXPECT_EQ(crowd.bubbleOhManNumber, bubbles);
    // Takes the count of each type off the total, so 0 at the end means that the types add up.
    for (const auto& [type, count] : crowd.bubbleOhManTypes) bubbles -= count;
    EXPECT_EQ(bubbles, 0);
  }

  GameManager& manager = GameManager::Instance();
};

}  // namespace orv
