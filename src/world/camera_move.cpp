/*
 * Moves and sizes the park's camera. Drags, locks and limited focusing only set camOffset, the
 * target that LateUpdate eases towards, while a temporary zoom glides the node itself and holds
 * LateUpdate off through isFocus. Size changes pass through ApplySize, and the bounds depend on
 * the size, so a size must be set before a position is confined to it.
 */
#include "world/camera_move.h"

#include "core/const/tuning.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/render/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "world/world_manager.h"

namespace orv {

namespace {

constexpr float kHalfWidth = 27;
constexpr float kBottom = -13;
constexpr float kTop = 15;
constexpr float kTopAfterZoom = 13;
constexpr float kFocusReach = 23.5f;
constexpr float kGlideSeconds = 0.5f;
constexpr float kSmoothSeconds = 0.2f;
constexpr float kSizePerNotch = 0.6f;
constexpr Color kLawn = Color::Hex(0x9FD672);

// The nearest point at which a view of that size stays inside the park.
Vec2 Confined(Vec2 point, float size, float top = kTop) {
  const Vec2 screen = TheScreen().size;
  // Half the view's width is its size times the screen's aspect. A view wider than the park gets a
  // reach of 0 and stays centred.
  const float reach = std::max(kHalfWidth - size * screen.x / screen.y, 0.0f);
  // With size 6 the centre may lie between -7 and 9. If the view is taller than the park the
  // limits cross, and the top one wins; std::clamp would not allow crossed limits.
  return {std::clamp(point.x, -reach, reach), std::min(std::max(point.y, kBottom + size), top - size)};
}

// A critically damped spring, solved exactly so that it is steady at any frame time.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float seconds) {
  constexpr float kStiffness = 2 / kSmoothSeconds;
  const float decay = std::exp(-kStiffness * seconds);
  // Uses the velocity from before this step, so it must come before the update below. From rest, 1
  // unit off target, a step of 0.1 s gives a decay of 0.368 and a pull of 1, which leaves 0.736 of
  // the distance.
  const Vec2 pull = (velocity + (from - to) * kStiffness) * seconds;
  velocity = (velocity - pull * kStiffness) * decay;
  return to + (from - to + pull) * decay;
}

}  // namespace

void CameraMove::OnAttach() {
  constexpr float kNarrowest = 0.8347826f, kWidest = 1.2f;
  cam = &GetNode().Add<Camera>();
  cam->background = kLawn;
  sideCam = &GetNode().AddChild("Side Camera").Add<Camera>();
  sideCam->drawsLiftedLayer = true;

  // A narrow screen sees more of the park from top to bottom.
  const Vec2 screen = TheScreen().size;
  // The ratio is 1 on a 9:16 screen. At 1080 by 2340 it is 0.82, held to 0.835, which makes the
  // size about 1.2 times the design size.
  SetOrthographicSize(othorSize / std::clamp(screen.x * 16 / screen.y / 9, kNarrowest, kWidest));
  // SetOrthographicSize has just stored the fitted size in othorSize, and that becomes the limit
  // for zooming out.
  originalScale = othorSize;
  JumpTo(Position());
}

Vec2 CameraMove::Position() const {
  return GetNode().position;
}

float CameraMove::Size() const {
  return cam->orthographicSize;
}

void CameraMove::Update() {
  // A lock renews the target every frame and skips the input below, so drags, zooms and the rest
  // timer wait until UnlockCam.
  if (lockOnObj) return FocusOn(lockOnObj->WorldPosition(), true);

  const Input& input = TheInput();
  if (!input.Pointers().empty()) {
    const Pointer& primary = input.Pointers().front();
    // A finger held on the UI neither pans nor zooms. Its release still gets through and counts as
    // activity.
    if (primary.overUi && !primary.ended) return;
    if (!primary.ended) Drag(input);
    Wake();
  } else if (input.Wheel() != 0 && !isFocus) {
    Zoom(-input.Wheel() * kSizePerNotch);
    Wake();
  } else {
    Rest();
  }
  CheckScaling(input);
}

void CameraMove::Drag(const Input& input) {
  const Pointer& pointer = input.Pointers().front();
  if (pointer.began) {
    lastSingleTouchPosition = pointer.start;
    isCamMoving = false;
  } else if (pointer.id != dragPointer_) {
    // The first finger has lifted, and the second takes over from where it is.
    lastSingleTouchPosition = pointer.position;
  }
  dragPointer_ = pointer.id;
  if (pointer.moved) MoveCamera(pointer.position);
}

void CameraMove::MoveCamera(Vec2 screenPos) {
  // The camera moves against the finger, so the park follows it. The target may pass the rim here,
  // since LateUpdate confines it.
  const Vec2 delta = cam->ScreenToWorld(lastSingleTouchPosition) - cam->ScreenToWorld(screenPos);
  if (Length(delta) > 0) isCamMoving = true;
  camOffset += delta * multiplier;
  lastSingleTouchPosition = screenPos;
}

void CameraMove::CheckScaling(const Input& input) {
  const std::vector<Pointer>& touches = input.Pointers();
  if (touches.size() != 2) {
    lastDis = -1;
    return;
  }
  const float distance = Distance(touches[0].position, touches[1].position);
  // The first frame of a pinch has no earlier distance, marked by -1, and only records one.
  // Fingers spreading from 200 to 300 pixels change the size by -1.5, a closer view.
  if (lastDis >= 0) Zoom((lastDis - distance) * scalingRatio);
  lastDis = distance;
  // A pinch counts as movement even if the first finger stays still, so letting go taps nothing.
  isCamMoving = true;
}

void CameraMove::Zoom(float sizeChange) {
  ApplySize(std::max(std::min(Size() + sizeChange, originalScale), minScale));
  // Zooming out at the rim must not show what lies beyond it while the camera eases back.
  if (!isFocus) GetNode().position = Confined(Position(), Size());
}

void CameraMove::Rest() {
  // Cleared only once the touch is gone, so the frame of release still knows that it ended a drag.
  isCamMoving = false;
  standbyCounter += Time().delta;
  // The flag makes the names hide once for each rest, not on every frame after the limit.
  if (standbyCounter <= Const::standbyDuration || isSetStandbyStat) return;
  isSetStandbyStat = true;
  Park().ShowNames(false);
}

void CameraMove::Wake() {
  standbyCounter = 0;
  if (std::exchange(isSetStandbyStat, false)) Park().ShowNames(true);
}

void CameraMove::LateUpdate() {
  if (isFocus) return;
  // Confining the stored target drops any overshoot, so a drag back from the rim takes effect at
  // once.
  camOffset = Confined(camOffset, Size());
  GetNode().position = SmoothDamp(Position(), camOffset, refV, Time().delta);
}

void CameraMove::FocusOn(Vec2 worldPos, bool isLimited) {
  // This glide ignores the vertical bounds and leaves camOffset alone. ZoomInOn sets isFocus
  // first, or LateUpdate would pull the camera back.
  if (!isLimited) return GlideTo({std::clamp(worldPos.x, -kFocusReach, kFocusReach), worldPos.y});
  camOffset = Confined(worldPos, Size());
  // A glide that is still under way would pull against the new target.
  if (!isFocus) tween::Kill(GetNode(), TweenProperty::Position);
}

void CameraMove::JumpTo(Vec2 worldPos) {
  tween::Kill(GetNode(), TweenProperty::Position);
  // Position and target become equal and the velocity is cleared, so LateUpdate has nothing left
  // to ease.
  GetNode().position = camOffset = Confined(worldPos, Size());
  refV = {0, 0};
}

void CameraMove::UnlockCam() {
  JumpTo(Position());
  lockOnObj = nullptr;
}

void CameraMove::ZoomInOn(Vec2 worldPos) {
  ChangeOrthographicSize_Temp(minScale);
  isFocus = true;
  FocusOn(worldPos, false);
}

void CameraMove::ZoomInOnPlot(Vec2 plot) {
  constexpr Vec2 kRoomForPopOut{0, 1.3f};
  // Aiming 1.3 below the plot puts the plot above the middle of the view.
  ZoomInOn(plot - kRoomForPopOut);
}

void CameraMove::EndZoom(Vec2 worldPos) {
  SetTempOrthoGraphicSizeBack(worldPos);
  // The glide may still be running, but LateUpdate can resume at once because both head for
  // camOffset.
  isFocus = false;
}

void CameraMove::SetOrthographicSize(float size) {
  othorSize = size;
  ApplySize(size);
}

void CameraMove::ChangeOrthographicSize_Temp(float size) {
  // Two size tweens would write different values each frame, so the older one goes first.
  // othorSize is untouched, which lets EndZoom return to it.
  tween::Kill(*this, TweenProperty::Size);
  tween::To(
      *this, [this] { return Size(); }, [this](float now) { ApplySize(now); }, size, kGlideSeconds,
      TweenProperty::Size);
}

void CameraMove::SetTempOrthoGraphicSizeBack(Vec2 worldPos) {
  ChangeOrthographicSize_Temp(othorSize);
  // Bounds are taken for the size the zoom will end at, as Size() still gives the close one. The
  // top limit is 13 here instead of 15.
  camOffset = Confined(worldPos, othorSize, kTopAfterZoom);
  GlideTo(camOffset);
}

void CameraMove::ApplySize(float size) {
  // Both cameras share one size, so the lifted layer stays in line with the park.
  cam->orthographicSize = sideCam->orthographicSize = size;
}

void CameraMove::GlideTo(Vec2 worldPos) {
  tween::Kill(GetNode(), TweenProperty::Position);
  tween::Move(GetNode(), worldPos, kGlideSeconds);
}

}  // namespace orv
