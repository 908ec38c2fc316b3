// The mask, and what stands above it: a button, a drag source or a spot in the park.

#include "core/log.h"
#include "engine/motion/tween.h"
#include "engine/render/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "state/game_manager.h"
#include "ui/framework/canvas_base.h"
#include "ui/framework/theme/theme.h"
#include "ui/tutorial/lifted_target.h"
#include "ui/tutorial/tutorial_hand.h"
#include "ui/tutorial/tutorial_manager.h"
#include "world/park_object.h"

namespace orv {
namespace {

constexpr float kMaskAlpha = 0.5f, kFadeSeconds = 0.5f, kSecondsBeforeLift = 0.4f, kLayoutPause = 0.1f;
// How long a target may keep its step waiting: its window may still be on its way in.
constexpr float kPatienceSeconds = 1;
// About a house, which stands on its origin.
constexpr Vec2 kWorldBtnSize{480, 480}, kWorldBtnPivot{0.5f, 0.35f}, kWorldMark{24, 30};
// The child of a button on which the hand goes, if it has one.
constexpr char kMark[] = "MarkIcon";

bool IsUsable(const PointerHandler* target) {
  const auto* button = dynamic_cast<const Button*>(target);
  return button ? button->Usable() : target && target->Live();
}

// Null unless it can be used now.
PointerHandler* FindTarget(const TutorialStep& step) {
  const Node* node = TheScene().Find(step.content);
  if (!node) return nullptr;
  PointerHandler* target = node->GetInChildren<EventTrigger>();
  if (step.mode == TutorialMode::HighlightBtn) target = node->GetInChildren<Button>();
  return IsUsable(target) ? target : nullptr;
}

// Gives the way to take the listener off again.
template <class... Args>
Action Subscribe(const Object& owner, Signal<Args...>& signal, Action listener) {
  const auto id = signal.Add([listener](Args...) { listener(); });
  return WhileAlive(owner, [&signal, id] { signal.Remove(id); });
}

}  // namespace

void TutorialManager::OnAttach() {
  Node& canvas = GetNode().AddChild("TutorialCanvas");
  canvas.Add<Canvas>(CanvasOrder::kTutorial);
  Node& sheet = theme::Veil(canvas).Hidden();
  sheet.name = "TutorialMask";
  mask = sheet.Get<Image>();
  lifted_ = &sheet.AddChild("Lifted").Add<LiftedTarget>();

  mainWorldPack = &sheet.AddChild("MainWorldPack").Hidden();
  const Vec2 screen = TheScreen().size / Screen::kDesign;
  mainWorldPack->scale.x = screen.y / screen.x;
  Node& spot = mainWorldPack->AddChild("WorldBtn").Sized(kWorldBtnSize);
  spot.pivot = kWorldBtnPivot;
  spot.AddChild(kMark).AnchorTo(kWorldBtnPivot, kWorldMark);
  worldBtn = &spot.Add<Button>([this] { OnClickWorldBtn(); });

  // A lifted building is drawn above the mask's canvas, and the hand above that.
  Node& top = GetNode().AddChild("HandCanvas");
  top.Add<Canvas>(Canvas::kAboveLifted);
  hand = &top.AddChild("TutorialHand").Add<TutorialHand>();
}

// The player's press stops this routine, so it comes to its end only when there is nothing to press.
Routine TutorialManager::HighlightCo(TutorialStep step) {
  const bool inPark = step.mode == TutorialMode::WorldBtn;
  onClickWorldBtnAct = step.clickAction;
  mainWorldPack->SetActive(inPark);
  tween::Fade(*mask, kMaskAlpha, kFadeSeconds);
  co_await Seconds(kSecondsBeforeLift);

  Ref<PointerHandler> target = inPark ? worldBtn : FindTarget(step);
  for (float waited = 0; !target && waited < kPatienceSeconds; waited += Time().delta) {
    co_await NextFrame();
    target = FindTarget(step);
  }
  if (target && !inPark) co_await LiftCo(target, step.mode == TutorialMode::HighlightBtn);
  if (target) PointAt(target->GetNode(), step);
  while (IsUsable(target.Get())) co_await NextFrame();
  // A later section may point at the button of an offer that has ended meanwhile, say while the player was
  // away: the button is still there, hidden. Anything else missing is a fault of the script.
  targetGone_ = !inPark && runningSection_ != TutorialScript::kFirstTour && !TheScene().Find(step.content) &&
                TheScene().Find(step.content, Search::HiddenToo);
  if (!targetGone_) LogRed("新手教程{0}第{1}步的目标不可用：{2}", runningSection_, currentStep, step.content);
}

Routine TutorialManager::LiftCo(Ref<PointerHandler> target, bool isButton) {
  const Node& parent = *target->GetNode().Parent();
  const std::array<Ref<Component>, 2> layouts{isButton ? parent.Get<SizeFitter>() : nullptr,
                                              parent.Get<LayoutGroup>()};
  for (const Ref<Component>& layout : layouts) {
    if (layout && isButton) co_await Seconds(kLayoutPause);
    if (layout) lifted_->Freeze(*layout);
  }
  if (!target) co_return;

  const Action finish = [this] { FinishTheStep(); };
  stopListening_ = isButton ? Subscribe(*target, static_cast<Button&>(*target).onClick, finish)
                            : Subscribe(*target, static_cast<EventTrigger&>(*target).onDown, finish);
  lifted_->Lift(target->GetNode());
}

void TutorialManager::PointAt(Node& target, const TutorialStep& step) {
  if (step.mode == TutorialMode::EventTrigger_Click) return;
  if (step.mode == TutorialMode::EventTrigger_Drag)
    return hand->ShowDrag(target, TheScene().Find(step.dragGoal));
  Node* mark = target.FindChild(kMark);
  hand->ShowTap(mark ? *mark : target);
}

// Every frame, since the camera may still be gliding.
void TutorialManager::LateUpdate() {
  if (worldBtn->Live()) worldBtn->GetNode().SetWorldPosition(Camera::Main()->WorldToCanvas(worldPos));
}

void TutorialManager::OnClickWorldBtn() {
  const int serial = stepSerial_;
  EndSpotlight();
  if (const Action action = std::exchange(onClickWorldBtnAct, nullptr)) action();
  // What it opened may have started another section.
  if (serial == stepSerial_) FinishTheStep();
  if (isWaiting_) stepCo_ = StartRoutine(ShieldCo());
}

// The drawer takes a moment to open its window. A quick player could claim a task meanwhile, and the script
// would never fit the task list again.
Routine TutorialManager::ShieldCo() {
  RaiseClearMask();
  float waited = 0;
  while (waited < kPatienceSeconds && !GameManager::Instance().windows->IsAnyWindowOpen()) {
    co_await NextFrame();
    waited += Time().delta;
  }
  mask->GetNode().SetActive(false);
}

void TutorialManager::RaiseClearMask() {
  tween::Kill(*mask);
  mask->color.a = 0;
  mask->GetNode().SetActive(true);
}

void TutorialManager::Spotlight(ParkObject& object) {
  spotlit_ = object;
  object.SetLayer(LayerIndex::UI);
  worldPos = object.Position();
  GameManager::Instance().CamFocusOn(worldPos, true);
}

void TutorialManager::EndSpotlight() {
  if (spotlit_) std::exchange(spotlit_, nullptr)->SetLayer(LayerIndex::Default);
}

void TutorialManager::FollowWithCamera(Node& target) {
  holdsCamera_ = true;
  GameManager::Instance().CamLockOn(target);
}

void TutorialManager::ReleaseCamera() {
  if (std::exchange(holdsCamera_, false)) GameManager::Instance().CamUnlock();
}

}  // namespace orv
