/*
 * Builds the workshop's machine out of sprites and keeps it moving. OnAttach puts up the hall, the
 * belt, the line of trays, the housing and then the animator's states. Two things drive the
 * motion: the states play a run and set pace_, and Update adds that pace up into strokes_, from
 * which the belt, press, gears, needle and trays take their positions. Anything that should keep
 * time with the belt has to be worked out from strokes_ or its phase.
 */
#include "ui/collection/diy/factory_machine.h"

#include "core/config/dbase.h"
#include "core/effects/animator_call_back.h"
#include "engine/engine.h"
#include "engine/motion/animator.h"
#include "ui/collection/diy/diy_scenery.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr float kBeltY = -250;
constexpr float kTrayPitch = 270;
constexpr int kTraysEachSide = 4;  // enough for the widest screen
// A tray's pitch of 270 is exactly three of these, which lets the tread jump back unseen at the
// end of a stroke.
constexpr float kTreadPitch = 90;
constexpr float kIdlePace = 0.4f;
constexpr float kBusyPace = 3.2f;
constexpr float kRunSeconds = 2.8f;  // as long as the machine's sound
constexpr Vec2 kHopper{-170, 760};

// One stroke: the belt moves a tray on, then the press comes down on it.
constexpr float kStampAt = 0.66f;
// The belt moves in the first half of a stroke and rests in the second, so the press meets a tray
// that stands still.
const Curve kAdvance{{0, 0}, {0.5f, 1}};
// Starts and ends at 190, so the press does not jump when the phase goes back to 0. It stays down
// from 0.66 to 0.76.
const Curve kPressHeight{{0.5f, 190}, {kStampAt, 44, Ease::InQuad}, {0.76f, 44}, {1, 190}};
const Curve kHousingSquash{{kStampAt, 1}, {0.72f, 0.975f}, {0.86f, 1.01f}, {1, 1}};

ParticleStyle Steam() {
  return {.sprites = {RequireSprite("DIY/steam")},
          .duration = 1,
          .loop = true,
          .lifetime = {1.2f, 1.8f},
          .speed = {90, 150},
          .direction = {70, 100},
          .scale = {0.4f, 0.65f},
          .endScale = 2.2f,
          .rotation = {0, 360},
          .spin = {-40, 40},
          .fadeOut = 0.7f};
}

// A single burst that does not play by itself; Update sets it off at each stamp.
ParticleStyle Sparks() {
  return {.sprites = {RequireSprite("UI/sparkle")},
          .colors = {kWhite, theme::kSunlight},
          .burst = 9,
          .playOnEnable = false,
          .area = {180, 0},
          .lifetime = {0.3f, 0.55f},
          .speed = {240, 520},
          .direction = {10, 170},
          .gravity = {0, -900},
          .scale = {0.6f, 1.1f}};
}

}  // namespace

void FactoryMachine::OnAttach() {
  // MoveTrays takes a remainder by the size of this list, so the table must hold at least one
  // part.
  for (const AssembleInfo* part : DBase::allBodyParts().Values()) partIcons_.push_back(diy::PartIcon(*part));
  BuildHall();
  BuildBelt();
  Node& line = GetNode().AddChild("Line").At(0, kBeltY);
  theme::Prop(line, "Chamber", "DIY/chamber");
  // Nine trays, four on each side of the press and one beneath it.
  for (int i = 0; i <= 2 * kTraysEachSide; ++i) {
    Node& tray = line.AddChild("Tray");
    loads_.push_back(&theme::Icon(tray, "Load", "DIY/clay", 140));
    loads_.back()->GetNode().At(0, 96);
    theme::Prop(tray, "Front", "DIY/tray");
  }
  press_ = &theme::Prop(line, "Press", "DIY/press").GetNode();
  theme::Prop(line, "Pillars", "DIY/pillars");
  sparks_ = &line.AddChild("Sparks").At(0, 50).Add<Particles>(Sparks());
  // Has to come before BuildStates, which uses the housing, face and beacon and looks up the
  // wrench by name.
  BuildHousing(line);
  BuildStates(line);
}

void FactoryMachine::BuildHall() {
  Node& hall = GetNode();
  diy::Wall(hall, "DIY/bricks");
  diy::Floor(hall, "DIY/floor", kBeltY - 60);
  diy::Strip(hall, "Pipe", "DIY/pipe", 520);
  diy::Strip(hall, "HighPipe", "DIY/pipe", 0).Pin(anchor::Top, {0, -theme::TopInset() - 44}).StretchX();
  for (const float x : {-480.0f, 480.0f}) theme::Prop(hall, "Window", "DIY/window", {x, 190});
}

void FactoryMachine::BuildBelt() {
  Node& hall = GetNode();
  diy::Strip(hall, "Belt", "DIY/belt", kBeltY + 30);
  // Reaches one pitch beyond both edges of the screen, because Update shifts the tread by up to
  // that much and would otherwise bare an end.
  tread_ = &diy::Strip(hall, "Tread", "DIY/tread", kBeltY + 22).StretchX(-kTreadPitch, -kTreadPitch);
  // Seventeen rollers, 135 apart, from -1080 to 1080: the same reach as the trays.
  for (int i = -2 * kTraysEachSide; i <= 2 * kTraysEachSide; ++i) {
    rollers_.push_back(
        &theme::Prop(hall, "Roller", "DIY/roller", {i * kTrayPitch / 2, kBeltY - 54}).GetNode());
  }
  // Only a wide screen shows these.
  for (const float x : {-630.0f, 630.0f})
    theme::Prop(hall, "Parcels", "DIY/parcels", {x, kBeltY - 380}).GetNode().Scaled(0.6f);
}

void FactoryMachine::BuildHousing(Node& line) {
  housing_ = &line.AddChild("Housing");
  // The speed is in degrees for each stroke, and smaller gears turn faster: about 82 at scale 1.1
  // and 132 at 0.68. Neighbours are given opposite directions.
  const auto addGear = [this](std::string_view sprite, Vec2 at, float scale, float direction) {
    gears_.push_back(
        {&theme::Prop(*housing_, "Gear", sprite, at).GetNode().Scaled(scale), direction * 90 / scale});
  };
  addGear("DIY/gear_butter", {-330, 420}, 1.1f, 1);
  addGear("DIY/gear_coral", {-384, 572}, 0.68f, -1);
  addGear("DIY/gear_coral", {335, 590}, 0.95f, 1);
  addGear("DIY/gear_butter", {368, 440}, 0.74f, -1);
  steam_ = &housing_->AddChild("Steam").At(193, 830).Add<Particles>(Steam());
  // Added before the body, so that the wrench drops in behind it.
  theme::Icon(*housing_, "Wrench", "Icons/扳手", 170).GetNode().At(kHopper).Hidden();
  theme::Prop(*housing_, "Body", "DIY/machine");
  face_ = &theme::Prop(*housing_, "Face", "DIY/face_idle", {0, 520});
  needle_ = &theme::Prop(*housing_, "Needle", "DIY/needle", {-260, 496}).GetNode();
  beacon_ = &theme::Rays(*housing_, "Beacon", 420);
  beacon_->GetNode().At(24, 730);
}

void FactoryMachine::BuildStates(Node& line) {
  constexpr float kFedAt = 0.45f, kDoneAt = 2.15f;
  Node& wrench = *housing_->FindChild("Wrench");
  Node& parcel = line.AddChild("Parcel").Hidden();
  theme::Rays(parcel, "Rays", 760);
  theme::Prop(parcel, "Box", "DIY/parcel");
  const auto setPace = [this](float pace) { pace_ = pace; };
  const auto showFace = [this](const char* sprite) { return [this, sprite] { face_->SetSprite(sprite); }; };
  auto& relay = GetNode().Add<AnimatorCallBack>();

  animator = &GetNode().Add<Animator>();
  // The single keys at 0 put back whatever a run has changed: pace, face, housing, beacon, wrench
  // and parcel.
  animator->AddState("Idle")
      .Track(setPace, {{0, kIdlePace}})
      .Event(0, showFace("DIY/face_idle"))
      .X(*housing_, {{0, 0}})
      .Alpha(*beacon_, {{0, 0}})
      .Shown(wrench, 0, 0)
      .Shown(parcel, 0, 0);

  // Shakes the housing from side to side, with a key of 7 or -7 every 0.05 seconds from kFedAt
  // until kDoneAt is reached. The last key is then set to 0 so that the housing comes to rest in
  // its place.
  Curve rattle{{kFedAt, 0}};
  for (float side = 7; rattle.back().time < kDoneAt; side = -side) {
    rattle.push_back({rattle.back().time + 0.05f, side});
  }
  rattle.back().value = 0;
  // A run in three parts: the wrench falls in until kFedAt, the machine works at the busy pace
  // until kDoneAt, and then the parcel rises while the belt slows down. The relay is called at the
  // very end, before the return to Idle.
  animator->AddState("Run", kRunSeconds)
      .OnTrigger("OpenBox")
      .Shown(wrench, 0, kFedAt)
      .Y(wrench, {{0, kHopper.y + 130}, {0.15f, kHopper.y + 190}, {kFedAt, kHopper.y, Ease::InQuad}})
      .Rotation(wrench, {{0, 0}, {kFedAt, -400}})
      .Scale(wrench, {{0, 0}, {0.15f, 1}, {kFedAt, 0.6f, Ease::InQuad}})
      .Event(kFedAt, showFace("DIY/face_busy"))
      .Track(setPace, {{0.3f, kIdlePace}, {0.7f, kBusyPace}, {kDoneAt, kBusyPace}, {kRunSeconds, kIdlePace}})
      .X(*housing_, std::move(rattle))
      .Alpha(*beacon_, {{kFedAt, 0}, {0.7f, 1}, {kDoneAt, 1}, {kRunSeconds, 0}})
      .Event(kDoneAt, showFace("DIY/face_proud"))
      .Shown(parcel, kDoneAt)
      .Y(parcel, {{kDoneAt, 90}, {2.5f, 190, Ease::OutBack}})
      .Scale(parcel, {{kDoneAt, 0.2f}, {2.5f, 1.3f, Ease::OutBack}, {kRunSeconds, 1.45f}})
      .Event(kRunSeconds, [&relay] { relay.CallBack(); })
      .Then("Idle");
}

void FactoryMachine::Update() {
  // Adding up the pace, and not multiplying it by the time, keeps the belt from jumping when the
  // pace changes.
  strokes_ += pace_ * Time().delta;
  const auto phase = static_cast<float>(std::fmod(strokes_, 1.0));
  const float advance = Sample(kAdvance, phase);
  const bool isStamped = phase >= kStampAt;
  // Fires only on the frame in which the phase passes kStampAt; wasStamped_ holds it back for the
  // rest of the stroke.
  if (isStamped && !wasStamped_) sparks_->Play();
  wasStamped_ = isStamped;

  MoveTrays(advance, isStamped);
  // At an advance of 0.5 the belt has gone 135, which leaves the tread at 45; at 1 it is back at
  // 0.
  tread_->position.x = std::fmod(advance * kTrayPitch, kTreadPitch);
  for (Node* roller : rollers_) roller->rotation = -360 * advance;
  for (const auto& [gear, degrees] : gears_)
    gear->rotation = static_cast<float>(std::fmod(strokes_ * degrees, 360));
  press_->position.y = Sample(kPressHeight, phase);
  housing_->scale.y = Sample(kHousingSquash, phase);
  // Points to about 44 degrees at the idle pace and -70 at the busy one, with a tremble of 8
  // either way. The sine makes two whole waves in a stroke, so it joins up with the next.
  needle_->rotation = 60 - 130 * pace_ / kBusyPace + 8 * std::sin(4 * kPi * phase);
  steam_->style.rate = 1 + 4 * pace_;
}

// Trays never travel the whole line: each moves one pitch and jumps back when the stroke ends. The
// jump is unseen because the next tray along then stands where this one stopped and takes over its
// load.
void FactoryMachine::MoveTrays(float advance, bool isStamped) {
  constexpr size_t kStride = 8;  // through the table, so that neighbours differ in kind
  const Sprite* clay = RequireSprite("DIY/clay");
  for (size_t i = 0; i < loads_.size(); ++i) {
    const int stop = static_cast<int>(i) - kTraysEachSide;  // where it is heading; the press is at 0
    // When strokes_ grows by one, tray i + 1 gets the number that tray i had, so the load seems to
    // move on. Adding the size keeps the result above 0 for the last tray.
    const size_t serial = static_cast<size_t>(strokes_) + loads_.size() - i;
    // Clay comes in on the left and parts leave on the right; the tray under the press changes at
    // the stamp.
    const bool isPart = stop > 0 || (stop == 0 && isStamped);
    loads_[i]->sprite = isPart ? partIcons_[serial * kStride % partIcons_.size()] : clay;
    // The tray heading for 0 starts at -270 and arrives as the advance reaches 1.
    theme::Holder(*loads_[i]).position.x = (stop - 1 + advance) * kTrayPitch;
  }
}

}  // namespace orv
