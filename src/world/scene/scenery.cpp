/*
 * Turns layout entries into the park's ground, its standing props and its particle emitters.
 * Ground pieces share the ground layer, while props are sorted by where they stand and become
 * living sprites when a stir lists their picture. Emitters find their objects by name, so those
 * must be in the park before BuildEmitters runs.
 */
#include "world/scene/scenery.h"

#include "engine/base/format.h"
#include "engine/motion/particles.h"
#include "world/scene/effects.h"
#include "world/scene/living_sprite.h"
#include "world/scene/pieces.h"

namespace orv {

namespace {

Node& AddFlat(Node& ground, const Sprite* sprite, Vec2 at) {
  Node& node = ground.AddChild("Piece").At(at);
  node.Add<SpriteRenderer>(sprite).sortingLayer = SortingLayer::Ground;
  return node;
}

void BuildLawn(Node& ground, const LayoutEntry& lawn) {
  const Rect area = lawn["area"].Box();
  const Vec2 step = lawn["step"].Point();
  // With a step of 0 or less the loops below would never reach the far edge.
  if (step.x <= 0 || step.y <= 0) lawn["step"].Fail("expected lengths above 0");
  // Tiles start at the near edge and stop before the far one: from 0 to 10 with a step of 4, rows
  // lie at 0, 4 and 8. Multiplying by the index keeps rounding errors from adding up.
  for (int row = 0; area.min.y + static_cast<float>(row) * step.y < area.max.y; ++row) {
    const float y = area.min.y + static_cast<float>(row) * step.y;
    for (int column = 0; area.min.x + static_cast<float>(column) * step.x < area.max.x; ++column) {
      AddFlat(ground, lawn["sprite"].Picture(), {area.min.x + static_cast<float>(column) * step.x, y});
    }
  }
}

std::optional<Stir> StirOf(const std::string& sprite, const LayoutEntry& life) {
  for (const LayoutEntry& stir : life["stirs"].Items()) {
    for (const LayoutEntry& name : stir["sprites"].Items()) {
      // The first stir that lists the sprite wins, so a second listing has no effect.
      if (name.Text() == sprite) return Stir::Read(stir);
    }
  }
  return std::nullopt;
}

SortingLayer LayerNamed(const LayoutEntry& name) {
  if (name.Text() == "ground") return SortingLayer::Ground;
  if (name.Text() == "sky") return SortingLayer::Sky;
  if (name.Text() == "overlay") return SortingLayer::Overlay;
  name.Fail("expected ground, sky or overlay");
}

}  // namespace

void BuildGround(Node& park, const LayoutEntry& ground) {
  Node& holder = park.AddChild("Ground");
  BuildLawn(holder, ground["lawn"]);
  for (const LayoutEntry& piece : ground["pieces"].Items()) {
    Node& node = AddFlat(holder, piece["sprite"].Picture(), piece["at"].Point());
    if (piece.Has("scale")) node.scale = piece["scale"].Point();
  }
}

void BuildScenery(Node& park, const LayoutEntry& scenery, const LayoutEntry& life) {
  Node& holder = park.AddChild("Scenery");
  for (const LayoutEntry& kind : scenery.Members()) {
    const Sprite* sprite = kind.PictureNamed(kind.Key());
    const std::optional<Stir> stir = StirOf(kind.Key(), life);
    for (const LayoutEntry& prop : kind.Items()) {
      const std::vector<float> place = prop.Numbers(2, 3);
      // The node is placed before its sprite is added, because a living sprite takes its phase
      // from its position on attaching, and the draw depth depends on the position too.
      Node& node = holder.AddChild("Prop").At(place[0], place[1]);
      // A negative third number mirrors the prop without turning it upside down: -0.8 gives a
      // scale of (-0.8, 0.8).
      if (place.size() > 2) node.scale = {place[2], std::abs(place[2])};
      SortAt(stir ? node.Add<LivingSprite>(sprite, *stir) : node.Add<SpriteRenderer>(sprite), node);
    }
  }
}

void BuildEmitters(Node& park, const LayoutEntry& life) {
  constexpr int kAboveItsObject = 8;
  for (const LayoutEntry& emitter : life["emitters"].Items()) {
    const LayoutEntry on = emitter["on"];
    // Hidden objects count as well, so an emitter can be hung on something that is not shown yet.
    Node* parent = park.Find(on.Text(), Search::HiddenToo);
    if (!parent) on.Fail(Format("the park has no \"{}\"", on.Text()));
    const ParticleStyle style = AmbientStyle(emitter["style"]);
    for (const LayoutEntry& at : emitter["at"].Items()) {
      auto& particles =
          SortAt(AddPoint(*parent, "Emitter", at).Add<Particles>(style), *parent, kAboveItsObject);
      // This replaces the layer only; the order taken from the parent's depth stays.
      if (emitter.Has("layer")) particles.sortingLayer = LayerNamed(emitter["layer"]);
    }
  }
}

}  // namespace orv
