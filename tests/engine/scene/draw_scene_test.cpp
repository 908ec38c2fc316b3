/*
 * Checks the order in which a scene is drawn by turning the draw list back into names. Each
 * sprite, canvas image and background gets a red value of its own, and after one engine step the
 * list is read batch by batch to look up whose red each quad carries. Lights have no name and
 * appear as a word of their own.
 */
#include "engine/scene/draw_scene.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/light.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/widgets/image.h"

namespace orv {
namespace {

// Everything lies on the same spot, so that no regrouping may change what comes first.
class DrawSceneTest : public testing::Test {
 protected:
  void AddSprite(const std::string& name, SortingLayer layer, int order, int nodeLayer = 0) {
    Node& node = TheScene().Root().AddChild(name);
    node.layer = nodeLayer;
    auto& sprite = node.Add<SpriteRenderer>(&square);
    sprite.color = Named(name);
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
  }

  void AddCanvas(const std::string& name, int order) {
    Node& node = TheScene().Root().AddChild(name);
    node.Add<Canvas>(order);
    node.AddChild("Sheet").Sized(100, 100).Add<Image>(Named(name));
  }

  // Each name gets its own red.
  Color Named(const std::string& name) {
    // Counting starts at one so that red 0 stays free for a quad nobody named. The third name gets
    // 3/255, comes back as ink 3 and is found at index 2.
    names.push_back(name);
    return {static_cast<float>(names.size()) / 255, 0, 0};
  }

  std::string Drawn() {
    DrawList list;
    engine.Step(0.02f);
    list.Begin(TheScreen().size);
    DrawScene(list);
    std::string drawn;
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.kind == DrawList::Batch::Kind::Light) {
        drawn += " light";
        continue;
      }
      for (const Quad& quad : list.Quads().subspan(batch.first, batch.count)) {
        drawn += " " + (quad.ink.r == 0 ? std::string("?") : names.at(quad.ink.r - 1));
      }
    }
    return drawn;
  }

  Engine engine;
  // Has to follow the engine, since initialising it already uses the sprite service.
  const Sprite& square = Service<SpriteLibrary>().Add("square", Rect::Around({0, 0}, {64, 64}));
  std::vector<std::string> names;
};

TEST_F(DrawSceneTest, TheWorldGoesByLayerAndOrderThenTheInterfaceAndTheLiftedLayerBetweenItsCanvases) {
  Node& eye = TheScene().Root().AddChild("Eye");
  eye.Add<Camera>().background = Named("background");
  eye.AddChild("Lifted").Add<Camera>().drawsLiftedLayer = true;
  AddCanvas("above", Canvas::kAboveLifted);
  // The extreme orders pull against the layers: the overlay has the lowest order and still comes
  // after the ground, which has the highest.
  AddSprite("overlay", SortingLayer::Overlay, INT_MIN);
  AddSprite("sky", SortingLayer::Sky, INT_MIN);
  AddSprite("highest", SortingLayer::OnWorldObj, INT_MAX);
  AddSprite("lowest", SortingLayer::OnWorldObj, INT_MIN);
  // By sorting layer and order this would be the first sprite drawn. Only its node layer moves it
  // behind the hud.
  AddSprite("lifted", SortingLayer::Ground, INT_MIN, kLiftedLayer);
  AddSprite("ground", SortingLayer::Ground, INT_MAX);
  AddCanvas("hud", 0);
  EXPECT_EQ(Drawn(), " background ground lowest highest sky overlay hud lifted above");

  // Night darkens what the world drew before the overlay, and nothing of the interface.
  TheScene().Root().AddChild("Night").Add<AmbientLight>().intensity = 0.5f;
  EXPECT_EQ(Drawn(), " background ground lowest highest sky light overlay hud lifted above");
}

}  // namespace
}  // namespace orv
