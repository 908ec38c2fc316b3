// How the machine is put together. The positions follow its drawing, windows/vending.svg, with y turned up.

#include "engine/base/format.h"
#include "engine/motion/animator.h"
#include "ui/collection/unboxing/stage.h"
#include "ui/collection/vending/showcase.h"
#include "ui/collection/vending/single_vending_machine.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

using enum Ease;

constexpr float kHeartRowY = -384;
constexpr float kChuteY = -832;

// The end of a draw, in seconds from the moment the cover's animation starts.
constexpr float kChosen = 0.45f;
// These times must keep rising after kChosen, since the keys in Deliver and BuildDelivery are
// strung along them in that order.
constexpr float kDrop = 0.95f;
constexpr float kGone = 1.2f;
constexpr float kArrival = 1.3f;
constexpr float kDelivered = 2;

// A burst of 12 and then 16 a second for 4 seconds make about 76 in one run.
ParticleStyle Clovers() {
  return {.sprites = {RequireSprite("Icons/欧气"), RequireSprite("UI/star")},
          .burst = 12,
          .rate = 16,
          .duration = 4,
          .area = {900, 500},
          .lifetime = {1.2f, 1.9f},
          .speed = {500, 1000},
          .direction = {65, 115},
          .gravity = {0, -300},
          .scale = {0.4f, 0.85f},
          .spin = {-200, 200}};
}

// The box swells in the middle of the case, tumbles out of sight below it, and bounces into the chute.
void Deliver(Timeline& delivery, Node& box, float side) {
  // side is -1, 0 or 1, and the outer boxes lag 0.05 s behind the middle one. At -1 the box
  // appears at 0.1 s, settles at x = -236 with a scale of 0.82 and a tilt of 8, and draws in to x
  // = -124 as it falls.
  const float late = 0.05f * std::abs(side);
  // After the fall to y = -420 the box shrinks to nothing on its way to -792, then grows back to
  // 0.46 while it bounces to rest at -828. The jump from the case to the chute is thus hidden by
  // the size.
  delivery.Shown(box, 0.05f + late)
      .X(box, {{0.05f, 0}, {kChosen, side * 236, OutBack}, {kDrop, side * 236}, {kGone, side * 124}})
      .Y(box, {{kChosen, 0},
               {kDrop - 0.1f, 22},
               {kGone, -420, InBack},
               {kArrival, kChuteY + 40},
               {kArrival + 0.45f + late, kChuteY + 4, OutBounce}})
      .Scale(box, {{0.05f + late, 0},
                   {kChosen + late, side == 0 ? 1 : 0.82f, OutBack},
                   {kDrop, side == 0 ? 1.04f : 0.86f},
                   {kGone, 0.7f},
                   {kArrival, 0},
                   {kArrival + 0.25f + late, 0.46f, OutBack}})
      .Rotation(box, {{0.05f, 300},
                      {kChosen, -side * 8, OutCubic},
                      {kDrop, -side * 8},
                      {kGone, -40, InQuad},
                      {kArrival, 30},
                      {kArrival + 0.5f, -side * 8, OutBack}});
}

}  // namespace

// The build methods set the pointers that UpdateUnlockSeries and the other heart methods use, so
// those need this to have run. UsedPar hangs from the machine's own node, so whatever moves or
// scales Body leaves the particles alone.
void SingleVendingMachine::OnAttach() {
  body_ = &GetNode().AddChild("Body");
  BuildCase(*body_);
  BuildLights(*body_);
  BuildHearts(*body_);
  busyNote_ =
      &theme::Label(*body_, "BusyNote", "好运正在路上…", Style::Heading).GetNode().At(0, -646).Hidden();
  theme::Pulse(*busyNote_, 0.08f, 0.6f);
  BuildDelivery(*body_);
  usedPar = &GetNode().AddChild("UsedPar").At(0, -200).Hidden();
  usedPar->Add<Particles>(Clovers());
}

void SingleVendingMachine::BuildCase(Node& body) {
  mainBodyLight = &stage::Piece(body, "BodyLight", "Vending/body_light");
  stage::Piece(body, "Cabinet", "Vending/machine");
  theme::Label(body, "Title", "盲盒贩卖机", Style::Display).GetNode().At(0, 642);
  theme::Picture(body, "Mascot", "UI/guide_peek", {234, 216}).GetNode().At(0, 836);
  showcase_ = &body.AddChild("Showcase").Add<Showcase>();
  stage::Piece(body, "Glass", "Vending/glass");
  theme::Sparkles(body, "Glints", {720, 560}).GetNode().At(0, 100);

  // The ribbon belongs to the cabinet, but its text is handed to the showcase, which has to exist
  // by now.
  showcase_->caption = &theme::Ribbon(body, "ListBtn", "", Tone::Lilac, 700);
  Node& ribbon = theme::Holder(*showcase_->caption).At(0, -262).Scaled(0.8f);
  listBtn = &theme::Tappable(ribbon, nullptr);
  theme::Icon(ribbon, "More", "UI/info", 104).GetNode().At(310, 8);
}

// The two idle sets run in opposite phase: the even one goes from 0.9 to 0 and back in 1.6 s while
// the odd one goes from 0 to 0.9 and back. Each ends on its first value, so the loop closes
// without a jump.
void SingleVendingMachine::BuildLights(Node& body) {
  constexpr float kIdleGlow = 0.9f, kIdleCycle = 1.6f;
  Timeline& idle = body.AddChild("IdleLights").Add<Animator>().AddState("Chase", kIdleCycle).Loop();
  for (const int set : {0, 1}) {
    const char* sprite = set == 0 ? "Vending/lights_even" : "Vending/lights_odd";
    const float first = set == 0 ? kIdleGlow : 0;
    idle.Alpha(stage::Piece(body, "IdleLight", sprite),
               {{0, first}, {kIdleCycle / 2, kIdleGlow - first}, {kIdleCycle, first}});
    // These pieces use the same sprites as the idle ones but are separate, so code that changes
    // lights does not fight the looping animator.
    lights[set] = &stage::Piece(body, Format("Light{0}", set), sprite);
  }
  lights[2] = &stage::Piece(body, "Flash", "Vending/flash");
}

void SingleVendingMachine::BuildHearts(Node& body) {
  Node& row = body.AddChild("Hearts").At(0, kHeartRowY);
  // This label shares the bar's place. ShowTarget switches the bar off when no series is left to
  // unlock, and the label is what remains there.
  theme::Label(row, "AllUnlocked", "新系列都解锁啦！", Style::Body).GetNode().At(-20, 0);
  ProgressBar& bar = theme::Bar(row, "HeartProgress", {590, 62}, Tone::Coral);
  heartProgressTrans = &bar.GetNode().At(-30, 0);
  heartProgressFill = bar.fill;
  heartProgressTxt = bar.label;
  heartIconTrans = &theme::Icon(row, "HeartIcon", "Icons/砖石", 124).GetNode().At(-336, 0);
  heartNumTxt = &theme::Line(*heartIconTrans, "HeartNum", "0", Style::Light, 86);
  heartNumTxt->GetNode().At(0, 4);

  boxHighlighPar = &row.AddChild("BoxHighlight").At(336, 0).Hidden();
  theme::Rays(*boxHighlighPar, "Rays", 300, theme::ColorOf(Tone::Butter));
  theme::Sparkles(*boxHighlighPar, "Sparkles", {180, 180});
  Node& slot = theme::Slot(row, "SelectModeBtn", Tone::Butter, 112).GetNode().At(336, 0);
  selectModeBtn = &theme::Tappable(slot, nullptr);
  selectModeBtn->greysOut = false;
  modeImg = &theme::Icon(slot, "ModeImg", "", 84);
  targetLock_ = &theme::Icon(slot, "Lock", "UI/lock", 50).GetNode().At(40, -30);
  // ShowTarget puts this in the slot in place of a series' box once there is no next goal.
  questionMarkSprite = RequireSprite("UI/question");
}

// Builds the cover, the clipped glass and the three boxes, and gives one animator both states of
// the delivery. The CoverAnim flag chooses between them.
void SingleVendingMachine::BuildDelivery(Node& body) {
  Node& delivery = body.AddChild("Delivery");
  Node& cover =
      theme::Localized(stage::Piece(delivery, "Cover", "Vending/cover")).GetNode().At(0, kChuteY + 55);
  // Cut to the glass while they are in the case, so that the boxes fall behind its frame.
  Node& glass = delivery.AddChild("Chosen").Sized(764, 404);
  Clip& frame = glass.Add<Clip>();
  Image& glow = theme::Cover(glass, "Glow", "UI/wash_lilac");
  glow.fit = Image::Fit::Stretch;
  Image& rays = theme::Rays(glass, "Rays", 1000, kWhite);
  // Box 0, the middle one, is added after its neighbours. All three start out at x = 0 and overlap
  // there, so the order matters.
  for (const size_t i : {1, 2, 0})
    boxImgs[i] = &theme::Picture(glass, Format("BoxImg{0}", i), "", {260, 320});

  coverAnim = &delivery.Add<Animator>();
  // Shut is the delivery held at its first pose.
  for (const bool open : {false, true}) {
    // Both states get the same tracks, but Shut has a length of 0 and so stays at time 0, with the
    // cover at full height, the glow dark and the boxes at scale 0.
    Timeline& state =
        coverAnim->AddState(open ? "Open" : "Shut", open ? kDelivered : 0).OnBool("CoverAnim", open);
    // The glow and the rays must be dark before the clip goes off at kArrival, because the rays
    // are 1000 across and would spill over the glass of 764 by 404.
    const Curve shine{{0, 0}, {0.3f, 0.94f}, {kGone, 0.94f}, {kArrival - 0.01f, 0}};
    // The first track hands the state's own time to the clip, which is on before 1.3 s and off
    // from then on. The boxes come to rest far below the glass, where the clip would cut them
    // away. The cover's height passes through zero to -0.16, so it ends up flipped over.
    state
        .Track([&frame](float time) { frame.SetEnabled(time < kArrival); },
               {{0, 0}, {kDelivered, kDelivered, Linear}})
        .Alpha(glow, shine)
        .Alpha(rays, shine)
        .ScaleY(cover, {{kDrop, 1}, {kArrival, -0.16f, OutBack}});
    // Box 0 stays in the middle, box 1 goes to the left and box 2 to the right.
    Deliver(state, boxImgs[0]->GetNode(), 0);
    Deliver(state, boxImgs[1]->GetNode(), -1);
    Deliver(state, boxImgs[2]->GetNode(), 1);
  }
}

}  // namespace orv
