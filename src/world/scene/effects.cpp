/*
 * Describes the park's particle effects and floating numbers, and gives them to the managers that
 * show them. The small functions return plain ParticleStyle values. Bursts wraps styles into a
 * prefab for one-off effects, while looping styles are handed out for others to run.
 * RegisterParkEffects fills the managers, after which ShowVfx asks for an effect by event and
 * ShowNumber goes to the floating words directly.
 */
#include "world/scene/effects.h"

#include "core/effects/animator_call_back.h"
#include "core/effects/floating_words_manager.h"
#include "core/effects/vfx_manager.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/widgets/text.h"
#include "state/game_manager.h"
#include "world/scene/pieces.h"

namespace orv {

namespace {

constexpr Color kGold = Color::Hex(0xFFD84A);

std::vector<Color> PartyColors() {
  return {Color::Hex(0xFF7A6B), kGold, Color::Hex(0x6FCBFF), Color::Hex(0x7FE0B0), Color::Hex(0xFF9CC2),
          Color::Hex(0xB99CFF)};
}

// Puffs shoot out in a fan that dips 15 degrees below level on both sides. Drag soon brakes them,
// and the positive gravity then lets them drift upwards.
ParticleStyle Smoke(int puffs, Vec2 area, Spread scale) {
  return {.sprites = {RequireSprite("Particles/smoke")},
          .burst = puffs,
          .area = area,
          .lifetime = {0.55f, 0.95f},
          .speed = {180, 520},
          .direction = {-15, 195},
          .gravity = {0, 160},
          .drag = 3.5f,
          .scale = scale,
          .endScale = 0.35f,
          .rotation = {-25, 25},
          .spin = {-50, 50},
          .growIn = 0.15f,
          .fadeOut = 0.35f};
}

// Speed and direction are left to the caller: a balloon throws pieces all round with 0 to 360, and
// a building throws them upwards with 10 to 170.
ParticleStyle Confetti(int pieces, Spread speed, Spread direction) {
  return {.sprites = {RequireSprite("Particles/confetti")},
          .colors = PartyColors(),
          .burst = pieces,
          .lifetime = {1.2f, 2},
          .speed = speed,
          .direction = direction,
          .gravity = {0, -620},
          .drag = 2.4f,
          .scale = {0.6f, 1.1f},
          .rotation = {0, 360},
          .spin = {-300, 300},
          .flutter = 2,
          .growIn = 0.03f};
}

ParticleStyle Stars() {
  return {.sprites = {RequireSprite("Particles/star")},
          .burst = 8,
          .lifetime = {0.45f, 0.7f},
          .speed = {300, 520},
          .gravity = {0, -300},
          .drag = 4,
          .scale = {0.5f, 0.9f},
          .endScale = 0.3f,
          .spin = {-260, 260}};
}

// The fan leans at most 25 degrees to either side of straight up. Without drag, a coin thrown
// straight up at 560 turns after 560 / 1500 = 0.37 s, within its life of at least 0.6 s, so it is
// also seen falling.
ParticleStyle Coins() {
  return {.sprites = {RequireSprite("Park/pickup_coin")},
          .burst = 5,
          .lifetime = {0.6f, 0.8f},
          .speed = {380, 560},
          .direction = {65, 115},
          .gravity = {0, -1500},
          .scale = {0.55f, 0.75f},
          .flutter = 1.5f};
}

ParticleStyle Sparkles(float rate, Vec2 area) {
  return {.sprites = {RequireSprite("Particles/sparkle")},
          .rate = rate,
          .duration = 1,
          .loop = true,
          .area = area,
          .lifetime = {0.7f, 1.3f},
          .speed = {5, 30},
          .direction = {60, 120},
          .scale = {0.35f, 0.75f},
          .endScale = 0.4f,
          .growIn = 0.4f,
          .fadeOut = 0.4f};
}

// The first burst ends the effect, so it must be the one that lasts longest.
Prefab Bursts(std::string name, std::vector<ParticleStyle> styles) {
  // The prefab owns its name and styles, so it can be called again after the arguments are gone.
  // Each call builds a new hidden node that carries one Particles component per style.
  return [name = std::move(name), styles = std::move(styles)](Node& parent) -> Node& {
    Node& node = parent.AddChild(name).Hidden();
    for (const ParticleStyle& style : styles) PutOnOverlay(node.Add<Particles>(style), kEffectOrder);
    return node;
  };
}

// Unlike the bursts, it has no end of its own: the beam opens once on the Play trigger and then
// shines in a loop.
Node& SpotLight(Node& parent) {
  constexpr float kSwitchOn = 0.35f, kSweep = 3;
  Node& node = parent.AddChild("SpotLight").Hidden();
  auto& beam = AddPicture(node, "Beam", RequireSprite("Particles/spotlight"));
  PutOnOverlay(beam, kHaloOrder);
  // Where the guest comes to a stop, a step from the door.
  beam.GetNode().At(0, -0.3f);
  PutOnOverlay(node.AddChild("Sparkles").At(0, 0.7f).Add<Particles>(Sparkles(9, {190, 200})), kEffectOrder);

  auto& animator = node.Add<Animator>();
  animator.AddState("On", kSwitchOn)
      .OnTrigger("Play")
      .ScaleX(beam.GetNode(), {{0, 0}, {kSwitchOn, 1, Ease::OutBack}})
      .Then("Shine");
  // The last key equals the first, so the loop repeats without a jump in brightness.
  animator.AddState("Shine", kSweep).Loop().Alpha(beam, {{0, 1}, {kSweep / 2, 0.7f}, {kSweep, 1}});
  return node;
}

Node& FloatingNumber(Node& parent) {
  constexpr float kLife = 1.1f;
  Node& node = parent.AddChild("FlyingTxt").Hidden();
  // Only this child rises and grows, so the root stays wherever the number was placed.
  Node& riser = node.AddChild("Number");
  auto& flying = node.Add<FlyingTxt>();
  flying.numText = &riser.Add<Text>(
      "", TextStyle{.size = 48, .color = kGold, .outline = 6, .outlineColor = kParkInk, .drop = 3});
  PutOnOverlay(*flying.numText, kNumberOrder);
  flying.callback = &node.Add<AnimatorCallBack>();
  // The number pops to full size within 0.25 s, stays solid until 0.75 s and has faded out at 1.1
  // s. Only then does the event run the callback, so nothing is cut off.
  node.Add<Animator>()
      .AddState("Rise", kLife)
      .Y(riser, {{0, 0.1f}, {kLife, 1.2f, Ease::OutCubic}})
      .Scale(riser, {{0, 0.4f}, {0.25f, 1, Ease::OutBack}})
      .Alpha(*flying.numText, {{0.75f, 1}, {kLife, 0}})
      .Event(kLife, [&flying] { flying.callback->CallBack(); });
  return node;
}

ParticleStyle Spray() {
  return {.sprites = {RequireSprite("Particles/drop")},
          .rate = 16,
          .duration = 1,
          .loop = true,
          .lifetime = {0.75f, 0.95f},
          .speed = {170, 230},
          .direction = {62, 118},
          .gravity = {0, -680},
          .scale = {0.5f, 0.9f}};
}

// Ripples get no speed, only growth and a long fade, and their wide, low area spreads them as on a
// flat surface.
ParticleStyle Ripples() {
  return {.sprites = {RequireSprite("Particles/ripple")},
          .rate = 0.9f,
          .duration = 10,
          .loop = true,
          .area = {190, 60},
          .lifetime = {1.8f, 2.6f},
          .scale = {0.2f, 0.3f},
          .endScale = 3.5f,
          .fadeOut = 0.8f};
}

ParticleStyle Butterflies() {
  return {.sprites = {RequireSprite("Particles/butterfly")},
          .colors = {kWhite, kGold, Color::Hex(0xFFB3D0)},
          .rate = 0.3f,
          .duration = 10,
          .loop = true,
          .area = {700, 500},
          .lifetime = {6, 9},
          .speed = {25, 55},
          .scale = {0.8f, 1},
          .rotation = {-25, 25},
          .flutter = 2.5f,
          .fadeOut = 0.1f};
}

// Additive drawing brightens what lies behind the glow instead of covering it.
ParticleStyle Fireflies() {
  return {.sprites = {RequireSprite("Park/glow")},
          .colors = {Color::Hex(0xF2FF9A)},
          .additive = true,
          .rate = 10,
          .duration = 1,
          .loop = true,
          .area = {2700, 2800},
          .lifetime = {3, 5},
          .speed = {12, 36},
          .scale = {0.1f, 0.17f},
          .growIn = 0.35f,
          .fadeOut = 0.4f};
}

}  // namespace

ParticleStyle BuildingDust() {
  // Starts from the smoke of a finished building but with a burst of 0, so the puffs come only
  // from the steady rate. Slower speeds and longer lives make it calmer, while drag, lift and
  // fading stay as in Smoke.
  ParticleStyle dust = Smoke(0, {260, 60}, {0.4f, 0.8f});
  dust.rate = 7;
  dust.duration = 1;
  dust.loop = true;
  dust.speed = {60, 200};
  dust.lifetime = {0.9f, 1.4f};
  return dust;
}

ParticleStyle Steam() {
  return {.sprites = {RequireSprite("Particles/smoke")},
          .rate = 1.2f,
          .duration = 5,
          .loop = true,
          .lifetime = {1.6f, 2.2f},
          .speed = {45, 65},
          .direction = {85, 110},
          .scale = {0.18f, 0.26f},
          .endScale = 2.2f,
          .spin = {-20, 20},
          .fadeOut = 0.6f,
          .leaveBehind = true};
}

// An unknown name throws with its place in the layout. Fail does not return, so no style is needed
// after it. A new style must be added to both the tests and the message.
ParticleStyle AmbientStyle(const LayoutEntry& name) {
  const std::string style = name.Text();
  if (style == "steam") return Steam();
  if (style == "spray") return Spray();
  if (style == "ripples") return Ripples();
  if (style == "butterflies") return Butterflies();
  if (style == "fireflies") return Fireflies();
  name.Fail("expected steam, spray, ripples, butterflies or fireflies");
}

void RegisterParkEffects(VFXManager& effects, FloatingWordsManager& floatingWords) {
  // The assignment replaces whatever was registered before. Confetti stands before the stars
  // because it lives up to 2 s and they live at most 0.7 s, and the first burst decides when the
  // effect ends.
  effects.vfxPrefabs = {
      {VFXName::BalloonBoom, Bursts("BalloonBoom", {Confetti(28, {300, 800}, {0, 360}), Stars()})},
      {VFXName::BuildingSmoke, Bursts("BuildingSmoke", {Smoke(22, {250, 130}, {0.8f, 1.5f})})},
      {VFXName::ConfettiBlast, Bursts("ConfettiBlast", {Confetti(70, {350, 1150}, {10, 170}), Stars()})},
      {VFXName::ClickStar, Bursts("ClickStar", {Stars()})},
      {VFXName::CoinVFx, Bursts("CoinVFx", {Coins()})},
      {VFXName::SpotLightVFX, SpotLight},
  };
  floatingWords.flyingTextPrefab = FloatingNumber;
}

void ShowVfx(VFXName name, Vec2 pos) {
  // Goes through an event, so callers need no access to the effects manager.
  EventManager::OnSendEvent(EventCode::ShowVfx, {.vfxName = name, .pos = pos});
}

// For a building at (2, 1) the smoke appears at (2, 1) and the confetti at (2, 4).
void Celebrate(Vec2 building) {
  constexpr Vec2 kAboveTheRoof{0, 3};
  ShowVfx(VFXName::BuildingSmoke, building);
  ShowVfx(VFXName::ConfettiBlast, building + kAboveTheRoof);
}

void ShowNumber(Vec2 pos, int number) {
  // Without a manager for floating words the number is simply not shown.
  if (const auto& words = GameManager::Instance().floatingWordManager) words->ShowText(pos, number);
}

}  // namespace orv
