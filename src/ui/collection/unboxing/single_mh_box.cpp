/*
 * Builds the nodes of one box and fills them for a given toy. Build runs once: it creates lights,
 * sparks, box, toy and captions, then lays the show over them as a closed and an open state.
 * ResetBox runs before each opening, sets pictures, colours and switches from `info`, and returns
 * the animator to the closed pose. The nodes are nested so that the show, the idle motions and the
 * per-toy switches each act on their own node or property.
 */
#include "ui/collection/unboxing/single_mh_box.h"

#include "core/config/dbase.h"
#include "core/effects/animator_call_back.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/motion/animator.h"
#include "state/game_data.h"
#include "ui/collection/unboxing/stage.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

using ResourceManager::LoadSprite;

constexpr float kPodiumY = -210;
// Used for the lights and for the sparks, which have different parents, so that both share one
// centre.
constexpr float kLightY = 90;
constexpr float kShowSeconds = 4;
// Build names the state with this and ResetBox plays it by the same name.
constexpr char kClosed[] = "Closed";

// Directions are in degrees with 90 as straight up, so these sparks rise within 10 degrees of it.
ParticleStyle RisingSparks() {
  return {.sprites = {RequireSprite("UI/sparkle")},
          .colors = {kWhite, theme::kSunlight},
          .rate = 46,
          .duration = 1,
          .loop = true,
          .area = {860, 200},
          .lifetime = {0.5f, 0.9f},
          .speed = {350, 900},
          .direction = {80, 100},
          .scale = {0.6f, 1.6f}};
}

// One burst and no steady rate. Drag slows the stars while gravity pulls them down.
ParticleStyle StarBurst(int count) {
  return {.sprites = {RequireSprite("UI/star")},
          .burst = count,
          .lifetime = {0.9f, 1.4f},
          .speed = {900, 2100},
          .gravity = {0, -900},
          .drag = 2.6f,
          .scale = {0.35f, 0.8f},
          .spin = {-360, 360}};
}

// Falls within 15 degrees of straight down, 270, and keeps going for as long as its node is shown.
ParticleStyle GoldenRain() {
  return {.sprites = {RequireSprite("UI/confetti"), RequireSprite("UI/sparkle")},
          .colors = {theme::kSunlight, theme::ColorOf(Tone::Butter), kWhite},
          .rate = 44,
          .duration = 1,
          .loop = true,
          .area = {1200, 900},
          .lifetime = {2.2f, 3.2f},
          .speed = {260, 520},
          .direction = {255, 285},
          .scale = {0.7f, 1.3f},
          .rotation = {0, 360},
          .spin = {-160, 160},
          .flutter = 1.2f};
}

}  // namespace

void SingleMHBox_OpenBox::Build(Node& parent, Node& lights) {
  // A sibling of mainBox, so ResetBox can copy its local position as it stands.
  startTrans = &parent.AddChild("Start").At(0, -860);
  mainBox = &parent.AddChild("MainBox");
  BuildLights(lights.AddChild("Lights").At(0, kLightY));
  // Sparks, box and captions are added in the order they are layered, from back to front. The
  // lights are kept out of the shaker and don't jolt with it.
  shaker_ = &mainBox->AddChild("Shaker");
  BuildSparks(*shaker_);
  BuildBoxAndToy(*shaker_);
  BuildCaptions(*shaker_);

  // All parts must exist by now, because Choreograph dereferences them while it lays down the
  // keys.
  controllerCallBack = &mainBox->Add<AnimatorCallBack>();
  animator = &mainBox->Add<Animator>();
  // Closed is the show held at its first pose.
  Choreograph(animator->AddState(kClosed));
  // The trigger's name must match the one the pop-out sets. Both states get the same keys, so the
  // show starts from the very pose that was held. Its 4 seconds leave room for the stamp's ring,
  // which ends at 3.56.
  Choreograph(animator->AddState("Open", kShowSeconds).OnTrigger("OpenBox").Event(kRevealedTime, [this] {
    controllerCallBack->CallBack();
  }));
}

void SingleMHBox_OpenBox::BuildLights(Node& lights) {
  aura_ = &stage::Light(lights, "Aura", "UI/glow", 1500);
  // An Icon and not a Light, so that it keeps its own colours.
  rainbow_ = &theme::Icon(lights, "Rainbow", "Unboxing/rainbow", 2700);
  // Spin turns the same node that the show scales, so the show must not key its rotation.
  theme::Spin(rainbow_->GetNode(), 16);
  rays_ = &stage::Light(lights, "Rays", "UI/rays", 1900);
  theme::Spin(rays_->GetNode());
  pull_ = &stage::Light(lights, "Pull", "UI/ring", 1500);
  flare_ = &stage::Light(lights, "Flare", "UI/glow", 2400);
}

void SingleMHBox_OpenBox::BuildBoxAndToy(Node& parent) {
  // Heights in the show are measured from here: box and toy stand at 0.
  Node& floor = parent.AddChild("Floor").At(0, kPodiumY);
  podium_ = &stage::Piece(floor, "Podium", "Unboxing/podium");
  podium_->GetNode().Scaled(1.28f);
  // Crown fades this gold picture in through blendRatio when a hidden toy lands.
  podium_->blendSprite = RequireSprite("Unboxing/podium_gold");

  box_ = &floor.AddChild("Box");
  // The show moves the box while the pulse works on this inner node, so neither overwrites the
  // other. The toy and its sway are split in the same way.
  Node& carton = box_->AddChild("Carton");
  breathing_ = &theme::Pulse(carton, 0.03f, 1.1f);
  constexpr Vec2 kBoxSize{520, 640};
  leak_ = &stage::Piece(carton, "Leak", "Unboxing/leak");
  leak_->GetNode().At(0, 470);
  leak_->additive = true;
  mhBoxImg = &theme::Picture(carton, "BoxImg", "", kBoxSize);
  mhBoxImg->GetNode().At(0, 280);
  // The lid's picture is the top quarter of the box's.
  coverImg = &carton.AddChild("Cover").At(0, 280 + kBoxSize.y * 3 / 8);
  // The box is 640 high and centred at 280, so its top is at 600. The lid is 160 high and centred
  // at 280 + 240 = 520, which puts its top at 600 too.
  lid_ = &theme::Picture(*coverImg, "Lid", "", {kBoxSize.x, kBoxSize.y / 4});

  toy_ = &floor.AddChild("Toy");
  Node& sway = toy_->AddChild("Sway");
  theme::Sway(sway, 1.6f, 2.6f);
  mhImg = &theme::Picture(sway, "MhImg", "", {690, 736});
  mhImg->GetNode().At(0, 316);
  // The toy comes out from behind the front of its box.
  box_->BringToFront();
  // Added after the box was brought to the front, so it flies before everything on the floor. It
  // takes the lid's size, so the lid has to be built first.
  flyingLid_ = &theme::Picture(floor, "FlyingLid", "", lid_->GetNode().size);
}

void SingleMHBox_OpenBox::BuildSparks(Node& parent) {
  Node& centre = parent.AddChild("Sparks").At(0, kLightY);
  charge_ = &centre.AddChild("Charge").At(0, -200);
  charge_->Add<Particles>(RisingSparks());

  shock_ = &stage::Light(centre, "Shock", "UI/ring", 2200);
  confetti_ = &centre.AddChild("Burst").At(0, 160);
  theme::Confetti(*confetti_, "Confetti").GetNode().Scaled(1.45f);
  confetti_->AddChild("Stars").Add<Particles>(StarBurst(12));
  theme::Sparkles(*confetti_, "Sparkles", {900, 800});

  // ResetBox switches this parent on for hidden toys only. The show turns the fireworks inside on
  // for any toy, so the choice can't be made on that node.
  fanfare_ = &centre.AddChild("Fanfare");
  secondShock_ = &stage::Light(*fanfare_, "Shock", "UI/ring", 3000);
  fireworks_ = &fanfare_->AddChild("Fireworks");
  fireworks_->AddChild("Stars").Add<Particles>(StarBurst(34));
  fireworks_->AddChild("Rain").At(0, 600).Add<Particles>(GoldenRain());
  for (const float side : {-1, 1})
    theme::Confetti(*fireworks_, "Cannon").GetNode().At(side * 420, -200).Scaled(1.45f);
}

void SingleMHBox_OpenBox::BuildCaptions(Node& parent) {
  mhName = &theme::Ribbon(parent, "Name", "", Tone::Coral, 700);
  theme::Holder(*mhName).At(0, -440);
  StarRow& row = theme::Stars(parent, "StarPack", 108);
  starPack = &row.GetNode().At(0, -556);
  stars = row.stars;
  // Dims the holders to faint slots, which stay in view where a star isn't earned.
  for (const Image* star : stars) theme::Holder(*star).Get<Image>()->color.a = 0.3f;
  hiddenMark = &theme::Localized(stage::Piece(parent, "HiddenMark", "Unboxing/hidden_mark"));
  theme::Bob(hiddenMark->GetNode().At(0, 560));
  Node& corner = parent.AddChild("Stamp").At(330, -226);
  // Shares its corner node with the stamp and is built first, so the ring spreads from behind the
  // stamp's centre.
  thump_ = &stage::Light(corner, "Thump", "UI/ring", 620);
  gotImg = &theme::Localized(theme::Icon(corner, "GotImg", "", 280));
}

bool SingleMHBox_OpenBox::IsNew() const {
  // The toy is already counted when its box is shown, so a first copy gives 1 and a second gives
  // 2. A toy missing from the table counts as 0 and is new as well. Needs `info` to be set.
  return ValueOrZero(Game().baseInfo.lootedMH, info->id) <= 1;
}

bool SingleMHBox_OpenBox::IsHidden() const {
  // The null check matters because the show's light track asks this and may run before the first
  // ResetBox.
  return info && info->special == 1;
}

void SingleMHBox_OpenBox::ResetBox(int mhId) {
  // Comes first, as IsNew and IsHidden below read it.
  info = &DBase::AllMHs()[mhId];
  const std::string& series = DBase::allMHStories()[info->mhType].name;
  mhImg->sprite = LoadSprite(LoadedResourceType::MHInWorld, info->picture);
  mhBoxImg->sprite = LoadSprite(LoadedResourceType::mhBox, series + "_open");
  // Both lids get the same picture, so the swap at the burst doesn't show.
  lid_->sprite = flyingLid_->sprite = LoadSprite(LoadedResourceType::mhBox, series + "_lid");
  // These are names of pictures, "new style" and "already owned", and must match the resources.
  gotImg->sprite = LoadSprite(LoadedResourceType::Icon, IsNew() ? "新款式" : "已拥有");
  mhName->text = AllExtension::ToLocal(info->name);
  // Quality 3 leaves stars 0, 1 and 2 on. Only the star's own node is switched, not its holder.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->GetNode().SetActive(i < info->quality);

  // The light tells the quality before the lid is off.
  const Tone tone = theme::QualityTone(info->quality);
  // Leaf-green light turns grey on the violet stage.
  aura_->color = pull_->color = theme::ColorOf(tone == Tone::Leaf ? Tone::Mint : tone);
  // Both are mixed from the aura's colour, so that has to be set first. The leak goes much further
  // towards white than the rays.
  rays_->color = Mix(aura_->color, kWhite, 0.15f);
  leak_->color = Mix(aura_->color, kWhite, 0.6f);
  theme::Holder(*mhName).Get<Image>()->sprite = theme::Toned("ribbon", tone);

  // Switched through the component, because the show already drives the alpha of both pictures.
  hiddenMark->SetEnabled(IsHidden());
  rainbow_->SetEnabled(IsHidden());
  fanfare_->SetActive(IsHidden());

  // Goes back to the first pose, which undoes the end of the last opening. Scale and position of
  // mainBox aren't part of the show; the pop-out's entry tweens bring them to 1 and to the centre.
  animator->Play(kClosed);
  mainBox->Scaled(0).SetLocalPosition(startTrans->LocalPosition());
}

}  // namespace orv
