/*
 * Draws a small animated station and switches it between waiting for the train and having it
 * arrive. OnAttach builds the scene once and keeps the train and the green light; ShowWaiting
 * hides both, and PullIn shows both and slides the train to its stop. The two calls use the nodes
 * that OnAttach stored, so they may come only after it.
 */
#include "ui/activity/train/station_scene.h"

#include "engine/motion/tween.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr Vec2 kSize{960, 760};
constexpr Vec2 kStop{-110, -150};
// An x position like that of kStop, far enough to the left for the clip on the view to hide the
// train. From here to the stop the train covers 790 units.
constexpr float kOutOfSight = -900;
constexpr float kPullInSeconds = 1.1f;

void AddSteam(Node& train) {
  train.AddChild("Steam").At(226, 96).Add<Particles>(ParticleStyle{.sprites = {RequireSprite("Train/steam")},
                                                                   .rate = 2.4f,
                                                                   .duration = 1,
                                                                   .loop = true,
                                                                   .lifetime = {1.5f, 1.9f},
                                                                   .speed = {90, 120},
                                                                   .direction = {95, 115},
                                                                   .gravity = {-50, -10},
                                                                   .scale = {0.4f, 0.5f},
                                                                   .endScale = 2.4f,
                                                                   .spin = {-20, 20},
                                                                   .growIn = 0.15f,
                                                                   .fadeOut = 0.5f});
}

}  // namespace

void StationScene::OnAttach() {
  Node& view = GetNode().Sized(kSize).AddChild("View").Stretch(Insets::All(26));
  // Cuts off what lies outside the view, which is what lets the train come in from beyond its
  // edge. The rim is added to the outer node instead, so it is not cut.
  view.Add<Clip>();
  theme::Picture(view, "Station", "Train/station");
  theme::Bob(theme::Picture(view, "Passengers", "Train/passengers").GetNode().At(-230, -46), 4, 1.3f);
  theme::Sway(theme::Picture(view, "Conductor", "Train/conductor").GetNode().At(254, -40), 3, 1.8f);
  // The slide moves this parent while the bobbing runs on the Cars child, so the two motions do
  // not write to the same position. The steam is a child too and travels along.
  train_ = &view.AddChild("Train").At(kStop);
  AddSteam(*train_);
  theme::Bob(theme::Picture(*train_, "Cars", "Train/train").GetNode(), 1.5f, 0.45f);
  Node& signal = theme::Picture(view, "Signal", "Train/signal").GetNode().At(380, -180);
  greenLight_ = &theme::Picture(signal, "Green", "Train/signal_green").GetNode().At(0, 80);
  theme::Pulse(*greenLight_);
  theme::Cover(GetNode(), "Rim", "Train/rim");
}

void StationScene::ShowWaiting() {
  train_->SetActive(false);
  greenLight_->SetActive(false);
}

void StationScene::PullIn() {
  greenLight_->SetActive(true);
  train_->SetActive(true);
  // A slide that is still running must end first, or two tweens would drive x at once. A repeated
  // call therefore starts the arrival again from the left; y keeps the value from kStop.
  tween::Kill(*train_);
  train_->position.x = kOutOfSight;
  tween::MoveX(*train_, kStop.x, kPullInSeconds).SetEase(Ease::OutCubic);
}

}  // namespace orv
