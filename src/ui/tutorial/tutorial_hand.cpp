#include "ui/tutorial/tutorial_hand.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/screen.h"
#include "engine/widgets/group.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr char kIsDrag[] = "isDrag";
constexpr Vec2 kDragUp{0, 600};
// The room that the glove needs, to the right of and below its fingertip.
constexpr Vec2 kReach{200, 170};
// The finger rests a little off the middle, so that a button's lettering stays readable.
constexpr float kOffCentre = 0.3f;
constexpr Vec2 kFarthestOffCentre{120, 40};
constexpr Vec2 kHover{30, -44};
constexpr int kTrailDots = 9;

// Which way the glove must lie from a point to stay on the screen: (1, 1) is its own way, right and down.
Vec2 FacingAt(Vec2 point) {
  const Vec2 half = TheScreen().CanvasSize() * 0.5f;
  return {point.x + kReach.x > half.x ? -1 : 1, point.y - kReach.y < -half.y ? -1 : 1};
}

}  // namespace

void TutorialHand::OnAttach() {
  Node& node = GetNode().Hidden();
  node.Add<Group>();
  trail_ = &node.AddChild("Trail");
  for (int i = 0; i < kTrailDots; ++i) theme::Icon(*trail_, "Dot", "UI/trail_dot", 40);
  finger_ = &node.AddChild("Finger");
  ripple_ = &theme::Icon(*finger_, "Ripple", "UI/ring", 220).GetNode();
  wrist_ = &finger_->AddChild("Wrist");
  glove_ = &theme::Prop(*wrist_, "Glove", "UI/hand").GetNode();
  handAnimator = &node.Add<Animator>();
  AddTapPose();
  AddDragPose();
}

void TutorialHand::AddTapPose() {
  const auto press = [](float up, float down) {
    return Curve{{0, up}, {0.15f, up}, {0.4f, down, Ease::InCubic}, {0.55f, down}, {1, up}};
  };
  handAnimator->AddState("tap", 1)
      .Loop()
      .OnBool(kIsDrag, false)
      .Track([this](float fraction) { SetTravel(fraction); }, {{0, 0}})
      .Alpha(*glove_->Get<Image>(), {{0, 1}})
      .X(*glove_, press(kHover.x, 0))
      .Y(*glove_, press(kHover.y, 0))
      .Scale(*glove_, press(1.04f, 0.92f))
      .Scale(*ripple_, {{0.38f, 0.15f}, {1, 1.1f, Ease::OutCubic}})
      .Alpha(*ripple_->Get<Image>(), {{0.38f, 0}, {0.42f, 1}, {1, 0}});
}

void TutorialHand::AddDragPose() {
  const auto hold = [](float up, float down) {
    return Curve{{0.1f, up}, {0.4f, down}, {1.55f, down}, {1.8f, up}};
  };
  handAnimator->AddState("drag", 2.1f)
      .Loop()
      .OnBool(kIsDrag, true)
      .Track([this](float fraction) { SetTravel(fraction); }, {{0.55f, 0}, {1.45f, 1}})
      .Alpha(*glove_->Get<Image>(), {{0, 0}, {0.15f, 1}, {1.8f, 1}, {2.05f, 0}})
      .X(*glove_, hold(kHover.x, 0))
      .Y(*glove_, hold(kHover.y, 0))
      .Scale(*glove_, hold(1.04f, 0.92f))
      .Scale(*ripple_, {{0.35f, 0.15f}, {0.55f, 0.5f}, {1.5f, 0.5f}, {2, 1.2f, Ease::OutCubic}})
      .Alpha(*ripple_->Get<Image>(), {{0.35f, 0}, {0.45f, 1}, {1.55f, 1}, {2, 0}});
}

// The dots light up as the finger passes them.
void TutorialHand::SetTravel(float fraction) {
  const Vec2 way = DragEnd() - GetNode().WorldPosition();
  finger_->At(way * fraction);
  for (int i = 0; i < kTrailDots; ++i) {
    const float along = static_cast<float>(i + 1) / kTrailDots;
    trail_->Child(i).At(way * along).Scaled(along <= fraction ? 1 : 0.6f);
  }
}

void TutorialHand::ShowTap(Node& target) {
  Show(target, false);
}

void TutorialHand::ShowDrag(Node& source, Node* goal) {
  goal_ = goal;
  Show(source, true);
}

void TutorialHand::Show(Node& target, bool isDrag) {
  target_ = target;
  GetNode().SetActive(true);
  trail_->SetActive(isDrag);
  handAnimator->SetBool(kIsDrag, isDrag);
  LateUpdate();
  Group& group = *GetNode().Get<Group>();
  tween::Kill(group);
  group.alpha = 0;
  tween::Fade(group, 1, 0.2f);
}

void TutorialHand::Hide() {
  GetNode().SetActive(false);
}

bool TutorialHand::IsDragging() const {
  return handAnimator->GetBool(kIsDrag);
}

Vec2 TutorialHand::DragEnd() const {
  return goal_ ? goal_->WorldRect().Center() : GetNode().WorldPosition() + kDragUp;
}

void TutorialHand::LateUpdate() {
  if (!target_) return;
  const Rect rect = target_->WorldRect();
  const Vec2 offset{std::min(rect.Width() * kOffCentre, kFarthestOffCentre.x),
                    std::min(rect.Height() * kOffCentre, kFarthestOffCentre.y)};
  // A drag leaves the lower edge at once, and a hand that points down would lie across its way.
  const Vec2 facing = IsDragging() ? Vec2(1, 1) : FacingAt(rect.Center() + Vec2(offset.x, 0));
  wrist_->scale = facing;
  GetNode().SetWorldPosition(rect.Center() + offset * facing * Vec2(1, -1));
}

}  // namespace orv
