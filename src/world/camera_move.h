#pragma once

#include "engine/scene/component.h"
#include "state/ports/camera_port.h"

namespace orv {

class Camera;
class Input;

// Drives the park's camera: pans with a drag, zooms with a pinch or the wheel, follows a locked target, and
// closes in on a plot while its pop-out is open. It also hides the name labels when the player rests.
class CameraMove : public Component, public CameraPort {
 public:
  static constexpr float minScale = 6;
  static constexpr float scalingRatio = 0.015f;  // size a pixel of pinch
  static constexpr float multiplier = 1.5f;      // the park outruns the finger

  // The size is the one for a 9:16 screen.
  explicit CameraMove(float designSize) : othorSize(designSize) {}

  float othorSize;           // the resting size, which temporary zooms return to
  bool isCamMoving = false;  // the present touch is a drag, so it taps nothing
  bool isFocus = false;      // a temporary zoom owns the position
  Ref<Node> lockOnObj;

  Vec2 Position() const;
  float Size() const;

  void FocusOn(Vec2 worldPos, bool isLimited) override;
  void LockOn(Node& target) override { lockOnObj = target; }
  void UnlockCam() override;
  // As near to the point as the bounds allow, at once.
  void JumpTo(Vec2 worldPos);

  // A whole temporary zoom: in on a point, or on a plot with room for its pop-out below; and out again.
  void ZoomInOn(Vec2 worldPos);
  void ZoomInOnPlot(Vec2 plot);
  void EndZoom(Vec2 worldPos);
  void EndZoom() { EndZoom(Position()); }

  void SetOrthographicSize(float size);
  void ChangeOrthographicSize_Temp(float size);
  void SetTempOrthoGraphicSizeBack(Vec2 worldPos);
  void MoveCamera(Vec2 screenPos);

  void OnAttach() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Drag(const Input& input);
  void CheckScaling(const Input& input);
  void Zoom(float sizeChange);
  void Rest();
  void Wake();
  void ApplySize(float size);
  void GlideTo(Vec2 worldPos);

  Camera* cam = nullptr;
  Camera* sideCam = nullptr;
  Vec2 lastSingleTouchPosition{0, 0};
  Vec2 camOffset{0, 0};  // where the camera is heading
  Vec2 refV{0, 0};
  float originalScale = 0;
  float standbyCounter = 0;
  bool isSetStandbyStat = false;
  float lastDis = -1;
  int dragPointer_ = 0;
};

}  // namespace orv
