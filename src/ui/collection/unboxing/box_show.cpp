// The keys of the box-opening show. Times are seconds from the swipe.

#include "engine/motion/animator.h"
#include "ui/collection/unboxing/single_mh_box.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

using enum Ease;

// Each constant must stay between its neighbours, since the curves mix them with plain numbers.
// The box's scale has a key at 0.94 before this one and one at kBurst - 0.04, which is 1.46, after
// it, so a crouch outside that range would put the keys out of order.
constexpr float kCrouch = 1.28f;
// Shared with the pop-out, which waits the same time before its flash and burst sound. Changing it
// in the header moves both, but not the keys written as plain numbers.
constexpr float kBurst = SingleMHBox_OpenBox::kBurstTime;
constexpr float kApex = 1.82f;
constexpr float kLanding = 2.1f;
constexpr float kFirstStar = 2.36f;
constexpr float kStarGap = 0.13f;
// Has to come before kRevealedTime (3.3), when the tap to close is let through.
constexpr float kThump = 3.16f;
// Alpha is forced to 1 so that the hidden toy is an opaque shape while Crown mixes this colour
// towards white.
constexpr Color kShadow = theme::kSilhouette.WithAlpha(1);

// Swings from side to side between two moments, and is at rest before and after.
Curve Tremble(float from, float until, float period, float firstSwing, float lastSwing) {
  // The swings peak a quarter period after the start and then every half period, on alternating
  // sides. Tremble(0.08, 0.36, 0.26, 6, 6) gives 0 at 0.08, 6 at 0.145, -6 at 0.275 and 0 at 0.36;
  // the next peak, 0.405, is past the end. The period must be above zero, or the loop never
  // reaches `until`.
  Curve curve{{from, 0}};
  for (int swing = 0;; ++swing) {
    const float time = from + period / 4 + static_cast<float>(swing) * period / 2;
    if (time >= until) break;
    const float side = swing % 2 == 0 ? 1.0f : -1.0f;
    // The size runs from firstSwing to lastSwing over the span, so a tremble can grow or die down.
    // A negative size starts it on the other side.
    curve.push_back({time, side * Lerp(firstSwing, lastSwing, (time - from) / (until - from))});
  }
  curve.push_back({until, 0});
  return curve;
}

// Joins the keys as they are, without sorting, so the second curve must start after the first one
// ends. A Tremble begins and ends at 0, which keeps the pause between two of them still.
Curve operator+(Curve first, const Curve& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A ring or a flare that spreads and fades.
void Ripple(Timeline& show, Image& light, float at, float seconds) {
  // The light is shown for just this span and has faded to 0 by its end, so hiding it makes no
  // visible cut.
  show.Shown(light.GetNode(), at, at + seconds)
      .Scale(light.GetNode(), {{at, 0.2f}, {at + seconds, 1, OutCubic}})
      .Alpha(light, {{at, 0.8f}, {at + seconds, 0}});
}

}  // namespace

// Build runs this twice for each box, for the closed state and for the open one, before any toy is
// chosen. Nothing here may therefore depend on `info` while the keys are laid down. The five parts
// drive separate properties, so no track is written twice; keep it so when adding keys.
void SingleMHBox_OpenBox::Choreograph(Timeline& show) const {
  Rattle(show);
  BurstOpen(show);
  Leap(show);
  Announce(show);
  Crown(show);
}

// Two hops, a fit of trembling and a deep crouch; then the empty box is kicked aside.
void SingleMHBox_OpenBox::Rattle(Timeline& show) const {
  // Breathing is on only while the value is exactly 1, at time 0. The closed state holds that pose
  // and so keeps breathing, while the open one stops it as soon as time moves. In the scale keys
  // below, width and height mostly go opposite ways, as at 1.46, where the box is 1.24 wide and
  // 0.7 high. The ring in `pull_` closes in twice: its jump back from 0.25 to 1.1 falls at 0.85,
  // where its alpha is 0, so it isn't seen.
  show.Track([this](float calm) { breathing_->SetEnabled(calm == 1); }, {{0, 1}, {0.01f, 0}})
      .Y(*box_, {{0.08f, 0},
                 {0.22f, 70, OutQuad},
                 {0.36f, 0, InQuad},
                 {0.46f, 0},
                 {0.62f, 120, OutQuad},
                 {0.78f, 0, InQuad},
                 {kBurst + 0.1f, 0},
                 {kApex, 70, OutQuad},
                 {kLanding, -150, InQuad}})
      .X(*box_, {{kBurst + 0.1f, 0}, {kLanding, -350, OutSine}})
      .Rotation(*box_, Tremble(0.08f, 0.36f, 0.26f, 6, 6) + Tremble(0.46f, 0.78f, 0.2f, -9, -9) +
                           Tremble(0.84f, kBurst, 0.09f, 2, 6) + Curve{{kApex, 26}, {kLanding + 0.1f, 8}})
      .ScaleX(*box_, {{0, 1},
                      {0.08f, 1.08f},
                      {0.2f, 0.95f},
                      {0.34f, 1},
                      {0.42f, 1.12f},
                      {0.58f, 0.93f},
                      {0.76f, 1},
                      {0.82f, 1.12f},
                      {0.94f, 1},
                      {kCrouch, 1.06f},
                      {kBurst - 0.04f, 1.24f},
                      {kBurst + 0.06f, 0.88f},
                      {kLanding, 0.36f, OutQuad}})
      .ScaleY(*box_, {{0, 1},
                      {0.08f, 0.9f},
                      {0.2f, 1.07f},
                      {0.34f, 1},
                      {0.42f, 0.86f},
                      {0.58f, 1.1f},
                      {0.76f, 1},
                      {0.82f, 0.86f},
                      {0.94f, 1},
                      {kCrouch, 1.08f},
                      {kBurst - 0.04f, 0.7f},
                      {kBurst + 0.06f, 1.1f},
                      {kLanding, 0.36f, OutQuad}})
      .Alpha(*leak_, {{0.16f, 0},
                      {0.26f, 0.4f},
                      {0.38f, 0},
                      {0.54f, 0},
                      {0.66f, 0.7f},
                      {0.8f, 0},
                      {kCrouch, 1},
                      {kBurst + 0.1f, 1},
                      {kApex, 0}})
      .ScaleY(leak_->GetNode(), {{0.8f, 0.7f}, {kBurst, 1.6f}})
      .Shown(*charge_, 0.2f, kBurst)
      .Scale(pull_->GetNode(), {{0.3f, 1}, {0.85f, 0.25f, InQuad}, {0.86f, 1.1f}, {kBurst, 0.1f, InCubic}})
      .Alpha(*pull_, {{0.3f, 0}, {0.65f, 0.5f}, {0.85f, 0}, {1.3f, 0.9f}, {kBurst, 0}});
}

// At kBurst the lid on the box is swapped for a second picture that hangs from the floor, not the
// box. The flying lid can then go its own way, right and over, while the box is kicked to the
// left.
void SingleMHBox_OpenBox::BurstOpen(Timeline& show) const {
  Node& lid = lid_->GetNode();
  Node& flying = flyingLid_->GetNode();
  constexpr float kOutOfSight = kBurst + 0.95f;
  // The lid lifts and drops at nearly the same times as the box hops and the light leaks out, so
  // these keys should be moved together with those in Rattle. The shaker, which holds box, toy and
  // captions, jolts twice: from 1.5 to 1.82 for the burst and from 3.16 to 3.4 for the stamp. Its
  // swings shrink from 22 to 2 and from 18 to 2.
  show.Shown(lid, 0, kBurst)
      .Y(lid, {{0.16f, 0},
               {0.27f, 30},
               {0.38f, 0},
               {0.54f, 0},
               {0.68f, 56},
               {0.8f, 0},
               {kCrouch, 34},
               {kBurst - 0.04f, 0}})
      .Rotation(lid, Tremble(0.54f, 0.8f, 0.2f, 5, 5) + Tremble(0.9f, kBurst, 0.11f, -2, -5))
      .Shown(flying, kBurst, kOutOfSight)
      .X(flying, {{kBurst, 0}, {kOutOfSight, 900, Linear}})
      .Y(flying, {{kBurst, 480}, {kApex, 900, OutCubic}, {kOutOfSight, 300, InQuad}})
      .Rotation(flying, {{kBurst, 0}, {kOutOfSight, -330, Linear}})
      .Alpha(*flyingLid_, {{kOutOfSight - 0.25f, 1}, {kOutOfSight, 0}})
      .Shown(*confetti_, kBurst)
      .Alpha(*aura_, {{0, 0}, {kCrouch, 0.7f}, {kBurst, 1}, {kLanding, 0.55f}})
      .Scale(aura_->GetNode(), {{0, 0.6f}, {kCrouch, 1}, {kBurst, 0.6f}, {kApex, 1, OutCubic}})
      .Alpha(*rays_, {{kBurst - 0.01f, 0}, {kBurst, 0.8f}, {kThump, 0.45f}})
      .Scale(rays_->GetNode(), {{kBurst, 0.2f}, {kLanding, 1, OutBack}})
      .Y(*shaker_, Tremble(kBurst, kApex, 0.1f, -22, -2) + Tremble(kThump, kThump + 0.24f, 0.1f, -18, -2));
  Ripple(show, *flare_, kBurst, 0.4f);
  Ripple(show, *shock_, kBurst, 0.55f);
}

// The toy appears small inside the box, peaks at kApex and lands at 2.1. It stays on the floor
// until 2.18 while it flattens to 1.2 by 0.78, bounces to 56 at 2.32, rests at 2.46 and has its
// true shape at 2.66.
void SingleMHBox_OpenBox::Leap(Timeline& show) const {
  constexpr float kRebound = kLanding + 0.22f, kRest = kLanding + 0.36f;
  show.Shown(*toy_, kBurst)
      .Y(*toy_, {{kBurst, 280},
                 {kApex, 380, OutCubic},
                 {kLanding, 0, InCubic},
                 {kLanding + 0.08f, 0},
                 {kRebound, 56, OutQuad},
                 {kRest, 0, InQuad}})
      .ScaleX(*toy_, {{kBurst, 0.2f},
                      {kApex, 0.96f, OutQuad},
                      {kLanding, 0.92f},
                      {kLanding + 0.07f, 1.2f},
                      {kRebound, 0.96f},
                      {kRest + 0.04f, 1.06f},
                      {kRest + 0.2f, 1}})
      .ScaleY(*toy_, {{kBurst, 0.4f},
                      {kApex, 0.96f, OutQuad},
                      {kLanding, 1.1f},
                      {kLanding + 0.07f, 0.78f},
                      {kRebound, 1.05f},
                      {kRest + 0.04f, 0.94f},
                      {kRest + 0.2f, 1}})
      .Rotation(*toy_, {{kBurst, 16}, {kApex, -8}, {kLanding, 0}});
}

void SingleMHBox_OpenBox::Announce(Timeline& show) const {
  // The ribbon behind the name is what gets scaled, and only in width, so it unrolls sideways and
  // carries the text with it.
  Node& name = theme::Holder(*mhName);
  show.Shown(name, kLanding)
      .ScaleX(name, {{kLanding, 0.1f}, {kLanding + 0.3f, 1, OutBack}})
      .Shown(*starPack, kLanding + 0.1f)
      .Scale(*starPack, {{kLanding + 0.1f, 0}, {kFirstStar, 1, OutBack}});
  // Star n, counted from 0, starts at 2.36 + 0.13 n and settles 0.3 later, so the third runs from
  // 2.62 to 2.92. Every star gets keys, because the toy's quality isn't known yet; ResetBox
  // switches off those it hasn't earned.
  float at = kFirstStar;
  for (Image* star : stars) {
    show.Scale(star->GetNode(), {{at, 0}, {at + 0.1f, 1.8f, OutQuad}, {at + 0.3f, 1, OutBack}})
        .Rotation(star->GetNode(), {{at, 90}, {at + 0.25f, 0, OutQuad}});
    at += kStarGap;
  }
  // The stamp falls for 0.2 seconds, from 3.4 times its size, and turns opaque just before it
  // hits. It overshoots to 0.88 at the thump, when the ring and the second shake start.
  constexpr float kRaised = kThump - 0.2f;
  Node& stamp = gotImg->GetNode();
  show.Shown(stamp, kRaised)
      .Alpha(*gotImg, {{kRaised, 0}, {kThump - 0.06f, 1}})
      .Scale(stamp, {{kRaised, 3.4f}, {kThump, 0.88f, InCubic}, {kThump + 0.16f, 1, OutBack}})
      .Rotation(stamp, {{kRaised, 30}, {kThump, 0, InCubic}});
  Ripple(show, *thump_, kThump, 0.4f);
}

// A hidden toy leaps out as a shadow, and lights up as it lands.
void SingleMHBox_OpenBox::Crown(Timeline& show) const {
  Node& mark = hiddenMark->GetNode();
  // IsHidden is asked each time the track runs, not when it is built, so one show serves whatever
  // toy ResetBox puts in. An ordinary toy gets white and a blend of 0 at any value, which also
  // clears what a hidden one left behind. The lambda keeps `this`, so a box must not move in
  // memory after Build.
  const auto lightUp = [this](float lit) {
    mhImg->color = IsHidden() ? Mix(kShadow, kWhite, lit) : kWhite;
    podium_->blendRatio = IsHidden() ? lit : 0;
  };
  // The rainbow, fireworks and mark get their keys for every toy. ResetBox keeps them from showing
  // for an ordinary one by switching off the components or the parent node, which these tracks
  // don't touch.
  show.Track(lightUp, {{kLanding - 0.05f, 0}, {kLanding + 0.08f, 1}})
      .Alpha(*rainbow_, {{kLanding - 0.01f, 0}, {kLanding, 1}})
      .Scale(rainbow_->GetNode(), {{kLanding, 0.2f}, {kLanding + 0.6f, 1, OutCubic}})
      .Shown(*fireworks_, kLanding)
      .Alpha(*hiddenMark, {{kFirstStar, 0}, {kFirstStar + 0.15f, 1}})
      .Scale(mark, {{kFirstStar, 0.1f}, {kFirstStar + 0.8f, 0.9f, OutElastic}});
  Ripple(show, *secondShock_, kLanding, 0.7f);
}

}  // namespace orv
